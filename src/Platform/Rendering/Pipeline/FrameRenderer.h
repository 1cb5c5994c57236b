#pragma once

#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Pipeline/BloomPass.h"
#include "Platform/Rendering/Pipeline/SkyPass.h"

// A mesh to be drawn in one frame only.
struct LooseMesh {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Matrix4 Placement;
    int Layer;
};

// Draws a frame: the cameras that have textures of their own, then the stack of those that share the screen.
class FrameRenderer {
public:
    void Draw(std::span<const LooseMesh> looseMeshes);

private:
    void DrawToTexture(Camera& camera, std::span<const LooseMesh> looseMeshes);
    void DrawToScreen(std::span<const Ref<Camera>> cameras, std::span<const LooseMesh> looseMeshes);
    void DrawCamera(Camera& camera, std::span<const LooseMesh> looseMeshes);
    void Collect(LayerMask layers, std::span<const LooseMesh> looseMeshes);

    RenderQueue list;
    SurfacePass surfaces;
    SkyPass sky;
    BloomPass bloom;
    RenderTarget scene;
};
