/*
 * Describes the cabin's capacity field to the schema and equips an object by adding a
 * PassengerModuleComponent to it.
 */
#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"

#include "Engine/UnitComponents/Systems/PassengerModuleComponent.h"

DESCRIBE(PassengerModuleClass) { schema.Fields(FIELD(PassengerCapacity)); }

Ref<ComponentBase> PassengerModuleClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<PassengerModuleComponent>();
}
