#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"

DESCRIBE(PassengerModuleClass) { schema.Fields(FIELD(PassengerCapacity)); }

Ref<ComponentBase> PassengerModuleClass::AddComponentTo(SceneObject& target) const { return target.AddComponent<PassengerModuleComponent>(); }
