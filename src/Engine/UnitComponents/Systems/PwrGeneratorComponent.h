#pragma once

#include "Engine/UnitComponents/ComponentBase.h"

class CapacitorComponent;
class PwrGeneratorClass;

// Refills its unit's capacitor, more slowly when either of them is damaged.
class PwrGeneratorComponent : public ComponentBase {
    COMPONENT(PwrGeneratorComponent, ComponentBase)

public:
    Ref<PwrGeneratorClass> GetPwrGeneratorClass() const;

    bool CanRequireRecharge() const override { return true; }
    bool RequiresRecharge() const override;
    void RechargeTick(float elapsedTime) override;
    // What a generator of the given rate and share of damage puts into the capacitor over the time.
    static void ChargeCapacitor(CapacitorComponent& capacitor, float rate, float normalizedDamage, float elapsedTime);

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
};
