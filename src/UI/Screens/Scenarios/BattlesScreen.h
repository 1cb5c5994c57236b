#pragma once

#include "UI/Screens/Scenarios/ScenarioUI.h"

// The list of prepared battles.
class BattlesScreen : public ScenarioUI {
    COMPONENT(BattlesScreen, ScenarioUI)
};
