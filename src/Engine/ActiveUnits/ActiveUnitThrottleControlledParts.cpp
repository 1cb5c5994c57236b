/*
 * Moves a ship's parts between two poses by a single blend value, 0 at rest and 1 swung out. Each
 * frame the unit's turn and throttle choose the target, the blend steps towards it, and the angles
 * are written to the parts.
 */
#include "Engine/ActiveUnits/ActiveUnitThrottleControlledParts.h"

#include "Engine/ActiveUnits/ActiveUnit.h"

namespace {
constexpr float PartsHoldSeconds = 8;
}

DESCRIBE_RECORD(ActiveUnitThrottleControlledPart) {
    schema.Fields(REQUIRED(TargetTransform), FIELD(NormalRotation), FIELD(TargetRotation));
}

DESCRIBE(ActiveUnitThrottleControlledParts) { schema.Fields(REQUIRED(activeUnit), FIELD(Parts), FIELD(ChangeRate)); }

bool ActiveUnitThrottleControlledParts::IsThrottleActive() const {
    return activeUnit->GetCurrentTurn() != 0 || activeUnit->GetEffectiveThrottle() > 0;
}

// Changes state as well as answering. The time is stamped only on the call that sees activity end,
// so the hold runs from there: idle at 100 keeps the target at 1 until 108.
float ActiveUnitThrottleControlledParts::GetDesiredLerp() {
    const bool wasActive = std::exchange(lastThrottleActive, IsThrottleActive());
    if (lastThrottleActive) return 1;
    if (wasActive) lastTimeThrottleZerod = Time::Now();
    return Time::Now() - lastTimeThrottleZerod <= PartsHoldSeconds ? 1 : 0;
}

void ActiveUnitThrottleControlledParts::SetLerp(float lerp) {
    // Spares the transforms once the pose has settled. The blend starts at -1, which no target
    // equals, so the first call gets through.
    if (lerp == currentLerp) return;
    for (const ActiveUnitThrottleControlledPart& part : Parts) {
        part.TargetTransform->SetLocalEulerAngles(Lerp(part.NormalRotation, part.TargetRotation, lerp));
    }
    currentLerp = lerp;
}

// Snaps to the target pose instead of swinging there.
void ActiveUnitThrottleControlledParts::OnEnabled() { SetLerp(GetDesiredLerp()); }

void ActiveUnitThrottleControlledParts::OnUpdate() {
    SetLerp(MoveTowards(currentLerp, GetDesiredLerp(), ChangeRate * Time::Delta()));
}
