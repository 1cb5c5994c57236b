#pragma once

#include "Platform/Scene/Component.h"

// Components that place or turn their object by where the main camera is.

// Points its forward axis away from the camera.
class FaceCamera : public Component {
    COMPONENT(FaceCamera, Component)

public:
    static Quaternion GetRotation(Vector3 ourPosition, Vector3 cameraPosition);

protected:
    void OnLateUpdate() override;
};

// Stands off from its parent toward the camera, but never comes closer to it than MinDistanceFromCamera.
class OffsetLocalPositionTowardsCamera : public Component {
    COMPONENT(OffsetLocalPositionTowardsCamera, Component)

public:
    float Distance = 100;
    float MinDistanceFromCamera = 50;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { Reposition(); }

private:
    void Reposition();
};

class PositionAtCamera : public Component {
    COMPONENT(PositionAtCamera, Component)

protected:
    void OnLateUpdate() override;
};

enum class CoorindateMode { Relative = 0, Absolute = 1 };
ENUM_NAMES(CoorindateMode, Relative, Absolute)

// Stays at one place on the screen.
class ObjectAtScreenPos : public Component {
    COMPONENT(ObjectAtScreenPos, Component)

public:
    CoorindateMode Coordinates = CoorindateMode::Absolute;  // pixels, or fractions of the screen
    Vector3 ScreenPos;                                      // from the top left; z is the distance ahead

    Vector3 GetPos() const;  // the same from the bottom left

protected:
    void OnLateUpdate() override;
};
