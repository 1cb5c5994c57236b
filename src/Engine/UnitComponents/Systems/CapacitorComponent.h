#pragma once

#include "Engine/UnitComponents/ComponentBase.h"

class CapacitorClass;

// Stores a unit's energy. The generator fills it; the engine, the shields and the turrets draw from it.
class CapacitorComponent : public ComponentBase {
    COMPONENT(CapacitorComponent, ComponentBase)

public:
    Ref<CapacitorClass> GetCapacitorClass() const;

    float GetCharge() const { return energyUnitsStored; }
    void SetCharge(float value);  // clamped to the capacity
    float GetChargeNormalized() const;
    void SetChargeNormalized(float value);  // restores a stored state: no clamping, no recharge request
    bool IsFullyCharged() const;

    void RechargeFull() override;
    void RemoveCharge() override;

    // What a look at whether it is full reads past its own lines, for the engine to ask for ahead of a recharge pass:
    // the entry of its class, then, once that has come, the line of the class that holds the capacity.
    void RequestClassEntry() const { GetComponentClass().RequestEntry(); }
    void RequestCapacity() const;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    // The capacity is read through the class's entry straight to its line: making a reference of the class again
    // would read the class's first line as well, for its id alone.
    float GetCapacity() const;

    float energyUnitsStored = 0;
};
