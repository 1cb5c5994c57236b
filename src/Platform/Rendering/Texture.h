#pragma once

#include <optional>

#include "Math/Vector.h"
#include "Platform/Content/Asset.h"
#include "Platform/Rendering/Bitmap.h"
#include "Platform/Rendering/Gl/GlObject.h"
#include "Platform/Rendering/Gl/RenderTarget.h"

// What a texture shows beyond 0..1: its edge texels drawn out, or itself again.
enum class TextureWrap { Clamp, Repeat };

// A picture that can be drawn: a PNG file, read when first needed, or one made in code. Its alpha is straight, and
// texture coordinate (0, 0) is its top left corner.
class Texture : public Asset {
public:
    static constexpr std::string_view Extension = ".png";

    Texture() = default;
    explicit Texture(Bitmap pixels);  // for Content::MakeAsset

    int GetWidth() const { return Measure().Width; }
    int GetHeight() const { return Measure().Height; }
    Vector2 GetSize() const;

    const Bitmap& GetBitmap() const;
    // Changes show from the next draw on. Ask again for each batch of changes.
    Bitmap& EditBitmap();

    // These need a window. A file that cannot be read is logged once and drawn as nothing.
    void Bind(int unit = 0, TextureWrap wrap = TextureWrap::Clamp) const;
    // Where a camera draws. From then on the texture shows that picture instead of its bitmap.
    RenderTarget& GetRenderTarget();

private:
    Bitmap::Size Measure() const;
    void Upload() const;
    void ApplySampling(TextureWrap wrap) const;

    struct Sampling {
        TextureWrap Wrap;
        bool Fine;
        bool operator==(const Sampling&) const = default;
    };

    mutable Bitmap bitmap;
    mutable Bitmap::Size fileSize;
    mutable GlObject texture;
    mutable std::optional<Sampling> sampling;
    mutable bool changed = false;
    bool edited = false;
    std::optional<RenderTarget> target;
};
