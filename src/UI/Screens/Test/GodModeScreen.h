#pragma once

#include "UI/EngineScreen.h"

class MoveOptionsGenerator;
class TimescaleOptionsGenerator;

// The developer's and cheater's screen: panels that change anything in the running game at once. Opening it marks
// the game as cheated.
class GodModeScreen : public EngineScreen {
    COMPONENT(GodModeScreen, EngineScreen)

public:
    Ref<MoveOptionsGenerator> MoveCurrentUnitOptionsGenerator;  // may be none
    Ref<TimescaleOptionsGenerator> timescaleOptionsGenerator;

protected:
    void awake() override;
};

// Marks for the layout; they do nothing.
class LaunchGodModeScreenButton : public Component {
    COMPONENT(LaunchGodModeScreenButton, Component)
};

class GeneralOptions : public Component {
    COMPONENT(GeneralOptions, Component)
};
