#pragma once

#include "Platform/Scene/Component.h"

// The cheats that a hidden button can switch on.
enum class CheatMode { ScenarioUnlock = 0, HundredMillionCredits = 1, GodMode = 2 };
ENUM_NAMES(CheatMode, ScenarioUnlock, HundredMillionCredits, GodMode)

// A hidden button that switches a cheat on after ten quick presses.
class CheatButtonUI : public Component {
    COMPONENT(CheatButtonUI, Component)

public:
    CheatMode Mode = CheatMode::ScenarioUnlock;

    void OnClick();

protected:
    void OnCreated() override;

private:
    void ActivateCheat() const;

    int clickCount = 0;
    float lastClickTime = 0;  // real
};
