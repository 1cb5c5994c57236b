#pragma once

#include "Common/Scenarios/NebulaColour.h"
#include "Platform/Scene/Component.h"

// One colour scheme that a sky may have.
struct SpaceConstructorNebulaColourSetting {
    RECORD(SpaceConstructorNebulaColourSetting);

    NebulaColour NebulaColours = NebulaColour::NONE;
    float Weighting = 0;

    float GetWeight() const { return Weighting; }
};

// The ranges that the skies of sectors are drawn from.
class SpaceConstructorSettings : public Component {
    COMPONENT(SpaceConstructorSettings, Component)

public:
    std::vector<SpaceConstructorNebulaColourSetting> NebulaColourSettings;
    float MinStarsIntensity = 0.6f;
    float MaxStarsIntensity = 1.5f;
    float StarsIntensityPower = 2.4f;
    int MinNebulaCount = 15;
    int MaxNebulaCount = 30;
    float NebulaCountPower = 1;
};
