/*
 * A plain data component: one default colour, white at full alpha, and three colour lists that
 * start empty.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Faction team colours.
class TeamColourSettings : public Component {
    COMPONENT(TeamColourSettings, Component)

public:
    Colour DefaultTeamColour = {1, 1, 1, 1};
    std::vector<Colour> EmpireColors;
    std::vector<Colour> BanditColors;
    std::vector<Colour> GenericColors;
};
