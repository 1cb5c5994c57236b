/*
 * Switches an effect on or off as its unit comes into or leaves drawing range. The update asks
 * whether it should be active, and only a change of state recycles the old objects and then calls
 * the matching hook.
 */
#include "Engine/ActiveUnits/Effects/UnitFX.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Core/EngineKVO.h"

DESCRIBE(UnitFX) {}

void UnitFX::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    RecycleObjects();
    isActive ? OnFxActive() : OnFxInactive();
}

bool UnitFX::InDrawRange() const {
    const ActiveUnitClass& look = *activeUnit->activeUnitClass;
    const float multiplier = GetDrawDistanceMultiplier();
    // The present state is passed in so that the near and far limits can act as separate
    // thresholds for starting and stopping.
    return activeUnit->IsWithinBand(isActive, look.DamageParticlesDrawNear * multiplier,
                                    look.DamageParticlesDrawFar * multiplier);
}

void UnitFX::OnCreated() {
    activeUnit = GetComponentInParent<ActiveUnit>();
    engine = EngineKVO::Instance();
}

void UnitFX::OnUpdate() { SetIsActive(ShouldBeActive()); }

// The order matters, because the range test uses the unit without checking it.
bool UnitFX::ShouldBeActive() const { return activeUnit && activeUnit->ShouldEffectsBeDrawn() && InDrawRange(); }
