#pragma once

#include "Engine/UnitComponents/ComponentBase.h"

class UnitEngineClass;

// Turns capacitor energy into thrust. The throttle is the component's energy supply.
class UnitEngineComponent : public ComponentBase {
    COMPONENT(UnitEngineComponent, ComponentBase)

public:
    // What the engine does in one time step.
    struct Burn {
        float EnergyApplied = 0;  // the impulse
        float EnergyUsed = 0;
    };

    Ref<UnitEngineClass> GetEngineClass() const;

    float GetEngineThrottle() const { return GetEnergySupply(); }
    void SetEngineThrottle(float value) { SetEnergySupply(value); }

    Burn CalculateEnergy(float deltaTime) const;
    // Returns the impulse of the step.
    float CalculateRelativeForceAndReduceCapacitor(bool reduceChargeEnergy, float deltaTime);
    // Pushes the unit's body for this frame.
    void ApplyForce();
    float GetCurrentMaxSpeedConsideringDamage(const Unit& unit) const;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    float GetPowerConsideringDamage() const;
};
