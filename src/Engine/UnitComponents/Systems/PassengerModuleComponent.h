/*
 * Ties a fitted cabin to its unit's holder through the two attachment hooks; the capacity itself
 * stays in the PassengerModuleClass.
 */
#pragma once

#include "Engine/UnitComponents/ComponentBase.h"

class PassengerModuleClass;

// Gives its ship seats for passengers.
class PassengerModuleComponent : public ComponentBase {
    COMPONENT(PassengerModuleComponent, ComponentBase)

public:
    Ref<PassengerModuleClass> GetPassengerModuleClass() const;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
};
