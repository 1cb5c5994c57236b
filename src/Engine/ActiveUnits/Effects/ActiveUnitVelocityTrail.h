/*
 * Declares a distance-limited effect whose trail is created from a template when first shown.
 */
#pragma once

#include "Engine/ActiveUnits/Effects/UnitFX.h"

class TrailRenderer;

// A wake that grows brighter with a ship's speed.
class ActiveUnitVelocityTrail : public UnitFX {
    COMPONENT(ActiveUnitVelocityTrail, UnitFX)

public:
    Ref<TrailRenderer> TrailRendererPrefab;

protected:
    void OnUpdate() override;
    // Scales both the near and the far limit, so 100 and 120 become 70 and 84.
    float GetDrawDistanceMultiplier() const override { return 0.7f; }
    void OnFxActive() override;
    void OnFxInactive() override;

private:
    Ref<TrailRenderer> activeTrailRenderer;
};
