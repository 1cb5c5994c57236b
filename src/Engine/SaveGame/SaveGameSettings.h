#pragma once

#include "Platform/Scene/Component.h"

// What saved games hold beyond the essentials.
class SaveGameSettings : public Component {
    COMPONENT(SaveGameSettings, Component)

public:
    bool SaveStatsForAIFactions = false;
    bool SavePilotsWithNoFaction = false;
};
