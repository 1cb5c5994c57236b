/*
 * Blends between the poses of the last two steps. Each step's movement belongs between BeginStep,
 * which restores the latest pose, and EndStep, which records the result.
 */
#include "Engine/Cameras/SteppedPose.h"

#include "Platform/Scene/Time.h"

void SteppedPose::BeginStep(SceneObject& object) {
    Show(object, 1);
    earlier = later;
}

void SteppedPose::EndStep(const SceneObject& object) { later = shown = Pose::Of(object); }

void SteppedPose::ShowBetweenSteps(SceneObject& object) { Show(object, Time::GetStepFraction()); }

void SteppedPose::Show(SceneObject& object, float fraction) {
    // A pose other than the one last shown means outside movement, so both ends restart there.
    if (Pose::Of(object) != shown) earlier = later = Pose::Of(object);
    object.SetLocalPosition(Lerp(earlier.Position, later.Position, fraction));
    object.SetLocalRotation(Slerp(earlier.Rotation, later.Rotation, fraction));
    shown = Pose::Of(object);
}
