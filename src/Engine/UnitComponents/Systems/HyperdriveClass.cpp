#include "Engine/UnitComponents/Systems/HyperdriveClass.h"

DESCRIBE(HyperdriveClass) { schema.Fields(FIELD(ChargeTime)); }

Ref<ComponentBase> HyperdriveClass::AddComponentTo(SceneObject& target) const { return target.AddComponent<HyperdriveComponent>(); }
