#pragma once

#include "UI/ScreenBase.h"

// A scene's last word after a won scenario: it always offers the back button, and going back leaves for the menu.
class UIWinScreen : public ScreenBase {
    COMPONENT(UIWinScreen, ScreenBase)

public:
    bool ForceShowBackButton() override { return true; }

protected:
    bool onNavigatingBack() override;
};
