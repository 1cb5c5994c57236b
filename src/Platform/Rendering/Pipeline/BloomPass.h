#pragma once

#include <array>

#include "Platform/Rendering/Gl/RenderTarget.h"
#include "Platform/Rendering/Pipeline/ShaderLibrary.h"

// Lets bright things bleed light: their picture is shrunk step by step, grown back, and added to the scene.
class BloomPass {
public:
    void DrawToWindow(const RenderTarget& scene);

private:
    static constexpr int Steps = 4;

    void Filter(const std::string& pass, const RenderTarget& source, const RenderTarget& glow);

    ShaderLibrary shaders{"Bloom"};
    std::array<RenderTarget, Steps> shrunk;
    std::array<RenderTarget, Steps - 1> grown;
};
