#include "Engine/UnitComponents/Systems/PassengerModuleComponent.h"

DESCRIBE(PassengerModuleComponent) {}

Ref<PassengerModuleClass> PassengerModuleComponent::GetPassengerModuleClass() const { return GetClassAs<PassengerModuleClass>(); }

void PassengerModuleComponent::OnAttachedToUnit(UnitComponentHolder& holder) { holder.PassengerModule = this; }

void PassengerModuleComponent::OnDetachedFromUnit(UnitComponentHolder& holder) { holder.PassengerModule = nullptr; }
