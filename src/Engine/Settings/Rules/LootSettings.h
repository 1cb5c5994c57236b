#pragma once

#include "Platform/Scene/Component.h"

// Chances of a destroyed ship dropping cargo and loot.
class LootSettings : public Component {
    COMPONENT(LootSettings, Component)

public:
    float ShipDropCargoProbability = 0.98f;
    float ShipLootProbability = 0.8f;
};
