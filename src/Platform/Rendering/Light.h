#pragma once

#include "Platform/Scene/Component.h"

// A sun shines from one direction everywhere; a lamp from its position, within its range.
enum class LightType { Directional, Point };
ENUM_NAMES(LightType, Directional, Point)

// A sun, which shines along its object's forward axis, or a lamp. A camera's view is lit by the lights that share a
// layer with its culling mask: the first such sun, and as many lamps as the quality level allows.
class Light : public Component {
    COMPONENT(Light, Component)

public:
    LightType Type = LightType::Point;
    ::Colour Colour = ::Colour::White;
    float Intensity = 1;
    float Range = 10;  // of a lamp
    LayerMask CullingMask = LayerMask::Everything();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
