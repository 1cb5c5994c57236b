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

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    float energyUnitsStored = 0;
};
