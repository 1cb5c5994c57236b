#pragma once

#include "Platform/Scene/Component.h"

// Fuzziness of the mining target search.
class NpcMiningSettings : public Component {
    COMPONENT(NpcMiningSettings, Component)

public:
    float SearchDistanceFuzzinessPercentage = 0.2f;
    float SearchDistanceFuzzinessPercentagePlayer = 0.2f;
    float MinFuzziness = 500;
};
