/*
 * Turns the bright parts of a finished scene into a soft glow by passing them down a chain of ever
 * smaller targets and back up, then draws scene and glow together into the window. Each pass reads
 * what the one before it wrote.
 */
#include "Platform/Rendering/Pipeline/BloomPass.h"

#include <algorithm>

#include "Platform/Rendering/Gl/GlState.h"
#include "Platform/Rendering/Gl/VertexArray.h"

void BloomPass::DrawToWindow(const RenderTarget& scene) {
    GlState::SetBlend(BlendMode::Opaque);
    GlState::SetDepth(DepthMode::Ignore);
    GlState::SetBackFaceCulling(false);

    const RenderTarget* source = &scene;
    for (int step = 0; step < Steps; ++step) {
        // A scene 1920 wide gives targets 480, 240, 120 and 60 wide; a tiny one still gets a
        // single pixel.
        const int divisor = 4 << step;
        shrunk[step].Bind(
            {std::max(scene.GetFormat().Width / divisor, 1), std::max(scene.GetFormat().Height / divisor, 1)});
        Filter(step == 0 ? "EXTRACT" : "SHRINK", *source, *source);
        source = &shrunk[step];
    }
    // The smallest target is the first source, so grown[2] is made from shrunk[3] and shrunk[2].
    for (int step = Steps - 2; step >= 0; --step) {
        grown[step].Bind(shrunk[step].GetFormat());
        Filter("GROW", *source, shrunk[step]);
        source = &grown[step];
    }
    RenderTarget::BindWindow();
    Filter("COMBINE", scene, *source);
}

void BloomPass::Filter(const std::string& pass, const RenderTarget& source, const RenderTarget& glow) {
    ShaderProgram& shader = shaders.Use(pass);
    shader.Set("uGlow", 1);
    shader.Set("uTexel", 1.f / Vector2(source.GetFormat().Width, source.GetFormat().Height));
    glow.BindTexture(1);
    source.BindTexture(0);
    VertexArray::DrawScreenTriangle();
}
