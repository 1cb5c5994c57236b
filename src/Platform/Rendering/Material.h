#pragma once

#include "Math/Colour.h"
#include "Platform/Content/Schema.h"
#include "Platform/Rendering/Gl/GlState.h"

class Texture;

// How a surface answers the light.
enum class Shading {
    Unlit,
    Lit,         // hulls and rocks: sun, sky, lamps, highlights and a rim
    Planet,      // a soft line between day and night
    Atmosphere,  // haze on a shell around a planet; Rim is the shell's radius over the planet's
    Fresnel,     // clear where it faces the camera, solid at its edges; Rim is how sharply
};
ENUM_NAMES(Shading, Unlit, Lit, Planet, Atmosphere, Fresnel)

// How a surface is drawn. Shared by all who use it: to recolour one object, set its renderer's tint.
class Material : public Asset {
public:
    static constexpr std::string_view Extension = ".yaml";
    RECORD(Material);

    Shading Shader = Shading::Unlit;
    BlendMode Blend = BlendMode::Opaque;
    Colour Tint = Colour::White;  // may exceed 1
    Ref<Texture> MainTexture;
    Vector2 Tiling{1, 1};
    Vector2 Scroll;       // texture widths a second, in real time
    bool Repeat = false;  // whether textures wrap around
    Colour Emission;
    Ref<Texture> EmissionMap;
    float Roughness = 0.6f;
    float Metalness = 0;
    float Rim = 0.8f;
    bool TwoSided = false;
    bool Fog = true;
    int Order = 0;  // blended surfaces of a lower order are drawn first, whatever their distance
};
