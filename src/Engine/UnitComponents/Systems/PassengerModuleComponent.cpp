/*
 * Keeps the holder's PassengerModule slot in step with attachment. Detaching clears the slot
 * without comparing it, so a replacement has to be attached after the old module is detached.
 */
#include "Engine/UnitComponents/Systems/PassengerModuleComponent.h"

#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

DESCRIBE(PassengerModuleComponent) {}

Ref<PassengerModuleClass> PassengerModuleComponent::GetPassengerModuleClass() const {
    return GetClassAs<PassengerModuleClass>();
}

void PassengerModuleComponent::OnAttachedToUnit(UnitComponentHolder& holder) { holder.PassengerModule = this; }

void PassengerModuleComponent::OnDetachedFromUnit(UnitComponentHolder& holder) { holder.PassengerModule = nullptr; }
