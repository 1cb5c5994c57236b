#pragma once

#include "Platform/Scene/Component.h"

class RenderQueue;
class Material;

// Base of everything that cameras see. It is drawn while enabled, by the cameras whose mask holds its object's layer.
// Its tint and texture placement are its own, so changing them costs nothing and touches no other object.
class Renderer : public Component {
    COMPONENT(Renderer, Component)

public:
    Ref<Material> material;
    Colour Tint = Colour::White;  // multiplies the material's
    Vector2 TextureTiling{1, 1};
    Vector2 TextureOffset;
    // Where something solid stands in front of it, it is still drawn, hatched and at this share of its strength; 0
    // hides it there as usual. For markers that must never be lost behind a hull.
    float SeeThrough = 0;

    virtual void Submit(RenderQueue& list) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector4 GetUvTransform() const { return {TextureTiling, TextureOffset}; }
};
