#pragma once

#include "UI/Screens/Scenarios/ScenarioUI.h"

// The list of scenarios, or of tutorials, that the main menu and the new-game screen open.
class ScenariosUI : public ScenarioUI {
    COMPONENT(ScenariosUI, ScenarioUI)
};
