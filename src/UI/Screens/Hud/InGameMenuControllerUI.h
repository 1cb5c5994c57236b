#pragma once

#include "Platform/Scene/Component.h"

// The HUD's quick menus.
class InGameMenuControllerUI : public Component {
    COMPONENT(InGameMenuControllerUI, Component)

public:
    bool AutoCloseMenu = true;

    void CloseMenu();
};
