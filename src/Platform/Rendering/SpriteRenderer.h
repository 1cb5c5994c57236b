#pragma once

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Renderer.h"

class Sprite;

// Draws a picture of the interface out in the scene, in its object's xy plane, untouched by light and fog.
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer)

public:
    Ref<Sprite> sprite;
    Vector2 Size{1, 1};
    Vector2 Offset;
    int Order = 0;  // higher is on top

    void Submit(RenderQueue& list) const override;

private:
    mutable Material look;
};
