#pragma once

#include "Platform/Scene/Component.h"

// Sector security level from combat rating.
class SectorSecuritySettings : public Component {
    COMPONENT(SectorSecuritySettings, Component)

public:
    float CombatRatingToSecurityLevelMultiplier = 0.03f;
};
