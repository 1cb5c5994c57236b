/*
 * Lists the cloak's timing and detection fields and adds a CloakComponent to the target object.
 */
#include "Engine/UnitComponents/Systems/CloakComponentClass.h"

#include "Engine/UnitComponents/Systems/CloakComponent.h"

DESCRIBE(CloakComponentClass) { schema.Fields(FIELD(CloakTime), FIELD(DecloakTime), FIELD(DetectionMultiplier)); }

Ref<ComponentBase> CloakComponentClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<CloakComponent>();
}
