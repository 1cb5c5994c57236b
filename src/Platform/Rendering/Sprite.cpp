/*
 * Finds a sprite's texture on first use and scales its size by the part shown: half of a 256 pixel
 * width is 128.
 */
#include "Platform/Rendering/Sprite.h"

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Texture.h"

Sprite::Sprite(Ref<Texture> source, Rect part) : texture(source), uv(part) {}

Ref<Texture> Sprite::GetTexture() const {
    if (!texture && !GetPath().empty()) texture = Content::Require<Texture>(GetPath());
    return texture;
}

Vector2 Sprite::GetSize() const { return GetTexture()->GetSize() * uv.GetSize(); }
