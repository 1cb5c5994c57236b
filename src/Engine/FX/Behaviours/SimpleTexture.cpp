/*
 * Draws the texture anew on each update, taking corner and size from x and y alone; without a
 * texture nothing is drawn.
 */
#include "Engine/FX/Behaviours/SimpleTexture.h"

#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Overlay.h"

DESCRIBE(SimpleTexture) { schema.Fields(FIELD(texture), FIELD(Color)); }

void SimpleTexture::OnUpdate() {
    const Vector3 corner = GetObject().GetLocalPosition();
    const Vector3 size = GetObject().GetLocalScale();
    if (texture) Overlay::DrawTexture({corner.x, corner.y, size.x, size.y}, texture, Color);
}
