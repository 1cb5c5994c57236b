#pragma once

#include "Platform/Rendering/Pipeline/SurfacePass.h"

class Renderer;
class Skybox;

// Keeps a skybox's painted layers in a cube map, and draws that and the stars behind a view.
class SkyPass {
public:
    // Paints the cube map if what it shows has changed, which leaves another surface bound.
    void Refresh(const Skybox& skybox, SurfacePass& surfaces);
    void Draw(const View& view);

private:
    // All that the painting depends on.
    struct Subject {
        struct Stroke {
            Ref<Renderer> Source;
            Ref<Material> material;
            Quaternion Rotation;
            Colour Tint;
            bool operator==(const Stroke&) const = default;
        };

        int Size = 0;
        Colour BaseColour;
        std::vector<Stroke> Strokes;
        bool operator==(const Subject&) const = default;
    };

    static Subject Survey(const Skybox& skybox);
    void Paint(SurfacePass& surfaces);
    void MakeCube();

    ShaderLibrary shaders{"Sky"};
    Subject painted;
    GlObject panorama;
    VertexArray cube;
};
