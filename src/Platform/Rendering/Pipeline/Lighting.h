#pragma once

#include <vector>

#include "Platform/Rendering/Pipeline/View.h"
#include "Platform/Rendering/RenderSettings.h"
#include "Platform/Scene/Layers.h"

// The lights and fog of one view, in the form that the shaders take.
struct Lighting {
    static Lighting Gather(const View& view, LayerMask cullingMask, int mostLamps);

    RenderSettings Scene;
    Vector3 ToSun = Axis::Up;
    Vector3 SunLight;
    Vector3 AmbientLight;
    // Either empty or padded with dark lamps to the most allowed, which keeps the number of shaders small.
    std::vector<Vector4> LampPlaces;
    std::vector<Vector4> LampColours;
};
