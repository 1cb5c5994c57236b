#pragma once

#include "Platform/Scene/Component.h"

// Marks the application's camera.
class MainCamera : public Component {
    COMPONENT(MainCamera, Component)
};
