#pragma once

#include "Platform/Scene/Component.h"

// How often new factions appear during play.
class FactionSpawnSettings : public Component {
    COMPONENT(FactionSpawnSettings, Component)

public:
    float TimeBetweenMinorFactionSpawns = 0;  // seconds
};
