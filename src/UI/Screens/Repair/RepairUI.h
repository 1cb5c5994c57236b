#pragma once

#include "UI/EngineScreen.h"

// Repairs the player's ship at a dock.
class RepairUI : public EngineScreen {
    COMPONENT(RepairUI, EngineScreen)
};
