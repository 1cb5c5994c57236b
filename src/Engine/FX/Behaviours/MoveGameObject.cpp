/*
 * Steps an object towards a fixed point or a followed object, and can disable itself on arrival.
 */
#include "Engine/FX/Behaviours/MoveGameObject.h"

#include "Engine/FX/Behaviours/SceneClock.h"

DESCRIBE(MoveGameObject) {
    schema.Fields(FIELD(TargetObject), FIELD(TargetPosition), FIELD(MoveSpeed), FIELD(UseRealTime),
                  FIELD(DisableOnReachTarget), FIELD(SnapOnDisable));
}

void MoveGameObject::OnUpdate() {
    RefreshTargetPosition();
    const Vector3 position = GetObject().GetPosition();
    const float step = SceneClock::Delta(UseRealTime) * MoveSpeed;
    GetObject().SetPosition(MoveTowards(position, TargetPosition, step));
    // The distance is from before the move, so one no longer than the step means the object has
    // just arrived.
    if (DisableOnReachTarget && Distance(position, TargetPosition) <= step) SetEnabled(false);
}

void MoveGameObject::OnDisabled() {
    if (!SnapOnDisable) return;
    RefreshTargetPosition();
    SnapToTarget();
}

void MoveGameObject::RefreshTargetPosition() {
    // If the followed object goes, its last position remains the target.
    if (TargetObject) TargetPosition = TargetObject->GetPosition();
}
