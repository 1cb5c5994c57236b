#pragma once

#include "UI/EngineScreen.h"

class Faction;

// The settings of the player's faction.
class FactionSettingsScreen : public EngineScreen {
    COMPONENT(FactionSettingsScreen, EngineScreen)

public:
    Ref<Faction> faction;
};
