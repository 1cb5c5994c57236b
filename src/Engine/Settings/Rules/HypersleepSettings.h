#pragma once

#include "Platform/Scene/Component.h"

// One of the speeds offered in hypersleep.
struct HypersleepTimescaleSetting {
    RECORD(HypersleepTimescaleSetting);

    float TimeMultiplier = 1;
};

// The hypersleep time multiplier.
class HypersleepSettings : public Component {
    COMPONENT(HypersleepSettings, Component)

public:
    float DefaultTimeMultiplier = 4;
    float TimeMultiplierChangeRate = 1;
    std::vector<HypersleepTimescaleSetting> TimescaleSettings;
};
