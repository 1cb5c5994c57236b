#pragma once

#include "Platform/Scene/Component.h"

// Makes the button on its object open station build mode.
class BuildModeButton : public Component {
    COMPONENT(BuildModeButton, Component)

protected:
    void OnCreated() override;
};
