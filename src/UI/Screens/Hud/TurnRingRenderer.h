#pragma once

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Renderer.h"

class Sprite;

// The arc under the player's ship that shows how far a click will turn it. The ring lies in the object's x-y plane,
// its arc starting at local +y (the nose, once the object lies flat) and running toward +x, or toward -x when
// `Clockwise` is off. `Cutoff` hides that share of the ring, as a cut-out sprite would: 0 shows it whole.
class TurnRingRenderer : public Renderer {
    COMPONENT(TurnRingRenderer, Renderer)

public:
    Ref<Sprite> sprite;       // a ring that touches the sprite's edges
    float Size = 1;           // diameter of the ring's outer edge, in local units
    float BandDepth = 0.04f;  // share of the sprite's height from its top edge that the ring's band takes
    bool Clockwise = true;
    int Order = 0;  // higher is on top

    void SetCutoff(float value);  // clamped to 0..1
    float GetArcDegrees() const { return (1 - cutoff) * 360; }

    void Submit(RenderQueue& list) const override;

private:
    float cutoff = 0;
    mutable Material look;
};
