#pragma once

#include "Platform/Scene/Component.h"

// Watches a unit from outside: in orbit, flying by, or from a viewport.
class CameraSpectator : public Component {
    COMPONENT(CameraSpectator, Component)

public:
    bool AllowFlyby = true;
    bool AllowOrbit = true;
    bool AllowViewport = true;

    void SetTarget(Ref<SceneObject> value);
    void ChooseState();
};
