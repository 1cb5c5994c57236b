#pragma once

#include "Engine/UnitComponents/ComponentBase.h"

class PwrGeneratorClass;

// Refills its unit's capacitor, more slowly when either of them is damaged.
class PwrGeneratorComponent : public ComponentBase {
    COMPONENT(PwrGeneratorComponent, ComponentBase)

public:
    Ref<PwrGeneratorClass> GetPwrGeneratorClass() const;

    bool CanRequireRecharge() const override { return true; }
    bool RequiresRecharge() const override;
    void RechargeTick(float elapsedTime) override;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
};
