#pragma once

#include "Platform/Scene/SceneObject.h"

// Shows an object that is moved in physics steps between its last two poses, as bodies are shown, so that the two do
// not judder against each other. If anything else moves the object, it carries on from there.
class SteppedPose {
public:
    void BeginStep(SceneObject& object);
    void EndStep(const SceneObject& object);
    void ShowBetweenSteps(SceneObject& object);

private:
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;

        static Pose Of(const SceneObject& object) { return {object.GetLocalPosition(), object.GetLocalRotation()}; }
        bool operator==(const Pose&) const = default;
    };

    void Show(SceneObject& object, float fraction);

    Pose earlier;
    Pose later;
    Pose shown;
};
