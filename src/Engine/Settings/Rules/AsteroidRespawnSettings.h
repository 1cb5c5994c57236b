#pragma once

#include "Platform/Scene/Component.h"

// Asteroid respawning times (seconds; the two minimum times are doubles).
class AsteroidRespawnSettings : public Component {
    COMPONENT(AsteroidRespawnSettings, Component)

public:
    double MinTimeBeforeAsteroidRespawnUpper = 21600;
    double MinTimeBeforeAsteroidRespawnLower = 21600;
    float SectorRespawnCooldownTimeLower = 180;
    float SectorRespawnCooldownTimeUpper = 18000;
};
