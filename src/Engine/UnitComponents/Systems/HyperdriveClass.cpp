/*
 * Lists the charge time and adds a HyperdriveComponent to the target object.
 */
#include "Engine/UnitComponents/Systems/HyperdriveClass.h"

#include "Engine/UnitComponents/Systems/HyperdriveComponent.h"

DESCRIBE(HyperdriveClass) { schema.Fields(FIELD(ChargeTime)); }

Ref<ComponentBase> HyperdriveClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<HyperdriveComponent>();
}
