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

    virtual void Submit(RenderQueue& list) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector4 GetUvTransform() const { return {TextureTiling, TextureOffset}; }
};
