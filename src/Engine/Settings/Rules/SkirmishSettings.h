/*
 * The defaults allow 8 teams of 12 ships, 96 in all; the colour list starts empty.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Skirmish set-up limits.
class SkirmishSettings : public Component {
    COMPONENT(SkirmishSettings, Component)

public:
    int MaxSkirmishTeams = 8;
    int MaxSkirmishTeamShips = 12;
    std::vector<Colour> DefaultTeamColours;
};
