#pragma once

#include "UI/EngineScreen.h"

class Fleet;
class FleetOrder;

// The settings of one order.
class FleetOrderSettingsScreen : public EngineScreen {
    COMPONENT(FleetOrderSettingsScreen, EngineScreen)

public:
    Ref<FleetOrder> fleetOrder;
    Ref<Fleet> fleet;
};
