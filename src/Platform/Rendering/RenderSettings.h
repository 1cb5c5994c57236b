#pragma once

#include "Math/Colour.h"

// The light and fog of the whole scene. Fog thickens linearly with distance.
struct RenderSettings {
    Colour AmbientLight{0.36f, 0.4f, 0.5f};
    bool Fog = false;
    Colour FogColour = Colour::Grey;
    float FogStart = 1000;
    float FogEnd = 4000;

    static RenderSettings& Current();
};
