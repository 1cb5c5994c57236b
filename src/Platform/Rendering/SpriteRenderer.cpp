/*
 * Submits a sprite as one alpha-blended quad, refreshing its private material each time so that a
 * changed picture or order shows.
 */
#include "Platform/Rendering/SpriteRenderer.h"

#include "Math/Rect.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"
#include "Platform/Rendering/Sprite.h"

DESCRIBE(SpriteRenderer) { schema.Fields(FIELD(sprite), FIELD(Size), FIELD(Offset), FIELD(Order)); }

void SpriteRenderer::Submit(RenderQueue& list) const {
    if (!sprite) return;
    look.MainTexture = sprite->GetTexture();
    look.Blend = BlendMode::Alpha;
    look.Fog = false;
    look.Order = Order;

    const Matrix4 world = GetObject().GetWorldMatrix();
    const Vector3 centre = world * Vector4(Offset, 0, 1);
    const Rect uv = sprite->GetUvRect();
    list.BeginShapes(look, centre);
    // The first two matrix columns are the object's axes in the world, scale included. They are
    // halved because the quad extends both ways from its centre.
    list.AddQuad(centre, Vector3(world[0]) * (Size.x / 2), Vector3(world[1]) * (Size.y / 2), Tint,
                 {uv.GetSize(), uv.GetMin()});
}
