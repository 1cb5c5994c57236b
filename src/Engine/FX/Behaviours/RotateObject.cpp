/*
 * Turns an object by its rate times the frame's time; the random variant only fills in that rate
 * once, at the start.
 */
#include "Engine/FX/Behaviours/RotateObject.h"

#include "Math/Random.h"

DESCRIBE(RotateObject) { schema.Fields(FIELD(RotationRate), FIELD(RelativeSpace)); }

void RotateObject::OnUpdate() {
    const Quaternion turn = Euler(RotationRate * Time::Delta());
    if (RelativeSpace == RotationSpace::Self)
        GetObject().Rotate(turn);
    else
        GetObject().SetRotation(Normalized(turn * GetObject().GetRotation()));
}

DESCRIBE(RotateObjectRandomly) {
    schema.Fields(FIELD(MinRotationRate), FIELD(MaxRotationRate), FIELD(AxisMultipliers));
}

void RotateObjectRandomly::OnStarted() {
    // Each axis gets its own draw, and a multiplier of 0 keeps that axis still.
    for (int axis = 0; axis < 3; ++axis)
        RotationRate[axis] = Random::Range(MinRotationRate, MaxRotationRate) * AxisMultipliers[axis];
}
