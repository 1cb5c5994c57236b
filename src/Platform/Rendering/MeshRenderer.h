#pragma once

#include "Platform/Rendering/Renderer.h"

class Mesh;

// Draws a model, with its own materials unless the renderer names one. Equal models are drawn in one call.
class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer)

public:
    Ref<Mesh> mesh;
    std::string Node;          // only this node of the model; empty for all
    bool Translucent = false;  // lets the tint's alpha show through a solid model

    void Submit(RenderQueue& list) const override;
};

// Draws a square of side Size in its object's xy plane, or turned toward the camera.
class QuadRenderer : public Renderer {
    COMPONENT(QuadRenderer, Renderer)

public:
    Vector2 Size{1, 1};
    Vector3 Offset;  // of its centre
    bool FacesCamera = false;

    void Submit(RenderQueue& list) const override;
};

// A glare that keeps its size on the screen, and grows and brightens with Brightness.
class LensFlare : public Renderer {
    COMPONENT(LensFlare, Renderer)

public:
    float Brightness = 1;
    float ScreenSize = 0.1f;   // as a fraction of the view's height, at brightness 1
    bool Directional = false;  // infinitely far behind its object, where a sun's light comes from

    void Submit(RenderQueue& list) const override;
};
