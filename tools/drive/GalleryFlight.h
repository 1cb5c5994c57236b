#pragma once

#include "Platform/Scene/Component.h"

class Rigidbody;

// Flies the widget gallery's model round and round before the camera: a constant thrust along its nose, levelled off
// by the body's drag, and a steady turn. It shows lighting, physics, trails and particles together on one screen.
class GalleryFlight : public Component {
    COMPONENT(GalleryFlight, Component)

public:
    float Thrust = 10;   // force along +z
    float TurnRate = 30;  // degrees a second, about y

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    Ref<Rigidbody> body;
};
