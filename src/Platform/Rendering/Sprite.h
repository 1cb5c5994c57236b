#pragma once

#include "Math/Rect.h"
#include "Math/Vector.h"
#include "Platform/Content/Asset.h"

class Texture;

// A picture for the interface: a whole PNG file, or a part of a texture.
class Sprite : public Asset {
public:
    static constexpr std::string_view Extension = ".png";

    Sprite() = default;
    explicit Sprite(Ref<Texture> source, Rect part = {0, 0, 1, 1});  // for Content::MakeAsset

    Ref<Texture> GetTexture() const;
    Rect GetUvRect() const { return uv; }  // from the texture's top left corner
    Vector2 GetSize() const;               // in pixels

private:
    mutable Ref<Texture> texture;
    Rect uv{0, 0, 1, 1};
};
