#pragma once

#include "Platform/Scene/Component.h"

// The dust that drifts past the camera.
class CustomParticles : public Component {
    COMPONENT(CustomParticles, Component)
};
