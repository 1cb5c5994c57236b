#pragma once

#include "Platform/Scene/Component.h"
#include "SpaceRig/SpaceConstructorParams.h"

// Describes the nebula material that has the same name as its template.
class NebulaAsset : public Component {
    COMPONENT(NebulaAsset, Component)

public:
    NebulaBrightness Brightness = NebulaBrightness::BRIGHT;
    NebulaStyle Style = NebulaStyle::CLOUDY;
    NebulaColour Colour = NebulaColour::BLUE;

    // For cataloguing; they take no part in the choice.
    bool Enabled = true;
    std::string Group;
    int TypeId = -1;
    int VariantId = -1;
};

// Describes the star texture that has the same name as its template.
class StarsAsset : public Component {
    COMPONENT(StarsAsset, Component)

public:
    StarsCount Count = StarsCount::NONE;
};
