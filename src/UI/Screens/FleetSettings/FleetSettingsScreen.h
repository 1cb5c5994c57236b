#pragma once

#include "UI/EngineScreen.h"

class Fleet;

// The settings of one or several fleets.
class FleetSettingsScreen : public EngineScreen {
    COMPONENT(FleetSettingsScreen, EngineScreen)

public:
    std::vector<Ref<Fleet>> Fleets;
};
