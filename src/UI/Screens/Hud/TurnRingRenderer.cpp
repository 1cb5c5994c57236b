#include "UI/Screens/Hud/TurnRingRenderer.h"

#include <cmath>

#include "Math/Rect.h"
#include "Math/Scalar.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"
#include "Platform/Rendering/Sprite.h"

DESCRIBE(TurnRingRenderer) {
    schema.Fields(FIELD(sprite), FIELD(Size), FIELD(BandDepth), FIELD(Clockwise), FIELD(Order), FIELD(cutoff));
}

void TurnRingRenderer::SetCutoff(float value) { cutoff = std::isnan(value) ? 1 : Clamp01(value); }

// The arc is cut into pieces of at most 6 degrees, each textured with the strip of the ring that crosses the top of
// the sprite, so the band keeps the sprite's profile all the way round.
void TurnRingRenderer::Submit(RenderQueue& list) const {
    const float arc = GetArcDegrees() * Pi / 180;
    if (!sprite || arc <= 0) return;
    look.MainTexture = sprite->GetTexture();
    look.Blend = BlendMode::Alpha;
    look.Fog = false;
    look.Order = Order;

    constexpr float MaxPiece = 6 * Pi / 180;
    constexpr float StripWidth = 0.004f;  // share of the sprite's width, about the ring's top
    const int pieces = std::max(1, static_cast<int>(std::ceil(arc / MaxPiece)));
    const float step = arc / static_cast<float>(pieces);
    const float outer = Size / 2;
    const float depth = Size * BandDepth;
    const float middle = outer - depth / 2;
    const float side = Clockwise ? 1.f : -1.f;
    const Rect uv = sprite->GetUvRect();
    const Vector4 strip{uv.GetSize().x * StripWidth, uv.GetSize().y * BandDepth,
                        uv.GetMin().x + uv.GetSize().x * (0.5f - StripWidth / 2), uv.GetMin().y};

    const Matrix4 world = GetObject().GetWorldMatrix();
    const Vector3 axisX(world[0]);
    const Vector3 axisY(world[1]);
    list.BeginShapes(look, Vector3(world[3]));
    for (int piece = 0; piece < pieces; ++piece) {
        const float angle = step * (static_cast<float>(piece) + 0.5f);
        const Vector3 outward = axisX * (side * std::sin(angle)) + axisY * std::cos(angle);
        const Vector3 along = axisX * (side * std::cos(angle)) - axisY * std::sin(angle);
        const Vector3 centre = Vector3(world[3]) + outward * middle;
        // A little overlap closes the seams between pieces.
        list.AddQuad(centre, along * (middle * step * 0.53f), outward * (depth / 2), Tint, strip);
    }
}
