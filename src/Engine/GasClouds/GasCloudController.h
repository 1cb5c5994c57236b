#pragma once

#include "Platform/Scene/Component.h"

// Fogs and lights the view while the camera is in a gas cloud.
class GasCloudController : public Component {
    COMPONENT(GasCloudController, Component)

public:
    void Init();
    void ClearGasCloud();
    void UpdateImmediate();
};
