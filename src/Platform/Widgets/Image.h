#pragma once

#include "Platform/Widgets/Graphic.h"

class Sprite;
class Texture;

// Which part of an image a fill amount shows, and from which side it grows.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
ENUM_NAMES(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

// A tinted picture: a sprite, a texture or a glyph of the icon font. With none of them it is a plain box, which can
// have rounded or cut corners, an outline and a gradient; the theme's panels and buttons are such boxes.
class Image : public Graphic {
    COMPONENT(Image, Graphic)

public:
    // Pictures
    bool PreserveAspect = false;
    bool HideWhenEmpty = false;  // no box while there is no picture
    Vector4 Slice;               // texels at the left, top, right and bottom that do not stretch
    // Boxes
    float Corner = 0;
    bool CutCorners = false;  // bevels the top-left and bottom-right corners instead of rounding all four
    float OutlineWidth = 0;
    ::Colour OutlineColour{1, 1, 1, 1};
    std::optional<::Colour> BottomColour;
    // Shows a part only. The radial fills start at the top.
    ImageFill Fill = ImageFill::None;

    Ref<::Sprite> GetSprite() const { return Sprite; }
    void SetSprite(Ref<::Sprite> value) { Sprite = value; }
    Ref<::Texture> GetTexture() const { return Texture; }
    void SetTexture(Ref<::Texture> value) { Texture = value; }
    const std::string& GetIcon() const { return Icon; }
    void SetIcon(std::string name) { Icon = std::move(name); }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    void PaintPicture(Painter& painter, const Rect& area, const ::Texture& texture, const Rect& uv) const;
    void PaintWhole(Painter& painter, const Rect& area) const;

    Ref<::Sprite> Sprite;
    Ref<::Texture> Texture;
    std::string Icon;
    float FillAmount = 1;
};
