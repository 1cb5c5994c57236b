#pragma once

#include "Platform/Scene/Component.h"

// A difficulty level: how hard the player's units hit and are hit.
class GameCombatDifficultyLevel : public Component {
    COMPONENT(GameCombatDifficultyLevel, Component)

public:
    std::string Name = "Normal";
    float PlayerDamageReceivedMultiplier = 0.75f;
    float PlayerDamageDealtMultiplier = 1;
};
