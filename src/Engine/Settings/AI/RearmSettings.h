/*
 * Holds the priority limits, the equipment threshold and the cost estimate used for rearming.
 */
#pragma once

#include "Platform/Scene/Component.h"

// When NPC ships go to rearm.
class RearmSettings : public Component {
    COMPONENT(RearmSettings, Component)

public:
    float MaxRearmPriority = 0.75f;
    float EquipmentRequiredThreshold = 0.8f;
    // A cost and not a fraction like its neighbours: 30 cargo units come to 3000.
    float EstimatedCostPerCargoUnit = 100;
    float RearmPriorityThreshold = 0.25f;
};
