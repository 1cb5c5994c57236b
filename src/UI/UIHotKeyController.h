#pragma once

#include "Platform/Scene/Component.h"

class ScreenBase;

// Single-key shortcuts in a running game: Pause stops the clock, and a few letters open and close the main screens.
class UIHotKeyController : public Component {
    COMPONENT(UIHotKeyController, Component)

protected:
    void OnUpdate() override;

private:
    static void NavigationHotKeyUpdate(ScreenBase& screen);
};
