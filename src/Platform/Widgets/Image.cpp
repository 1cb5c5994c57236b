/*
 * Paints a sprite, a texture, an icon or a plain box, whichever is set first in that order. Paint
 * handles partial fills by setting a mask on the painter and drawing the whole picture through it,
 * once for each mask. PaintWhole picks the content, and PaintPicture draws textures either in one
 * piece or as nine slices.
 */
#include "Platform/Widgets/Image.h"

#include <array>

#include "Platform/Rendering/Sprite.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Drawing/Font.h"
#include "Platform/Widgets/Drawing/Painter.h"

namespace {

using FillMask = std::vector<HalfPlane>;

// Each mask is convex, so a sweep of more than half a turn takes two.
std::vector<FillMask> GetRadialMasks(Vector2 centre, float side, float amount) {
    const float angle = amount * 2 * Pi;
    // Normals point to the side that is kept. The sweep starts at the top: clockwise with an
    // amount of 0.25 the angle is a quarter turn and this normal is (0, 1), which leaves the upper
    // right quarter of the first half.
    const HalfPlane beforeEnd{centre, {-side * std::cos(angle), std::sin(angle)}};
    const HalfPlane firstHalf{centre, {side, 0}}, secondHalf{centre, {-side, 0}};
    if (amount <= 0.5f) return {{firstHalf, beforeEnd}};
    return {{firstHalf}, {secondHalf, beforeEnd}};
}

std::vector<FillMask> GetFillMasks(ImageFill fill, float amount, const Rect& area) {
    const Vector2 filled = area.GetSize() * amount;
    switch (fill) {
        // Only the coordinate along the normal matters. An area 200 wide at 0.25 is kept up to 50
        // from its left edge.
        case ImageFill::FromLeft: return {{{area.GetMin() + filled, {-1, 0}}}};
        case ImageFill::FromRight: return {{{area.GetMax() - filled, {1, 0}}}};
        case ImageFill::FromBottom: return {{{area.GetMin() + filled, {0, -1}}}};
        case ImageFill::FromTop: return {{{area.GetMax() - filled, {0, 1}}}};
        default: return GetRadialMasks(area.GetCentre(), fill == ImageFill::Clockwise ? 1 : -1, amount);
    }
}

Rect FitInside(const Rect& area, Vector2 shape) {
    // The smaller ratio wins, so the shape touches two sides and is centred between the others: a
    // square in 200 by 100 becomes 100 by 100.
    const Vector2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2.f;
    return Rect::FromCorners(area.GetCentre() - half, area.GetCentre() + half);
}

// The four lines that cut a span into a fixed start, a stretched middle and a fixed end.
std::array<float, 4> SliceSpan(float from, float length, float start, float end) {
    // Ends that do not fit shrink in proportion: 30 and 30 in a span of 40 become 20 each, with no
    // middle. When both are 0, a positive length divides to infinity and the squeeze stays 1.
    const float squeeze = std::min(1.f, length / (start + end));
    return {from, from + start * squeeze, from + length - end * squeeze, from + length};
}

}  // namespace

DESCRIBE(Image) {
    schema.Fields(FIELD(Sprite), FIELD(Texture), FIELD(Icon), FIELD(PreserveAspect), FIELD(HideWhenEmpty), FIELD(Slice),
                  FIELD(Corner), FIELD(CutCorners), FIELD(OutlineWidth), FIELD(OutlineColour), FIELD(BottomColour),
                  FIELD(Fill), FIELD(FillAmount));
}

void Image::Paint(Painter& painter, const Rect& area) const {
    if (Fill == ImageFill::None || FillAmount >= 1) return PaintWhole(painter, area);
    if (FillAmount <= 0) return;
    // Two masks meet only along the vertical line through the centre, so a translucent picture is
    // not blended twice.
    for (const FillMask& mask : GetFillMasks(Fill, FillAmount, area)) {
        painter.Mask = mask;
        PaintWhole(painter, area);
    }
    // The mask belongs to the painter and would otherwise clip whatever is painted next.
    painter.Mask.clear();
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
    if (Sprite) {
        PaintPicture(painter, area, *Sprite->GetTexture(), Sprite->GetUvRect());
    } else if (Texture) {
        PaintPicture(painter, area, *Texture, {0, 0, 1, 1});
    } else if (!Icon.empty()) {
        const Rect square = FitInside(area, {1, 1});
        painter.DrawGlyph(Typeface::Icons, Font::FindIcon(Icon).Index, square.GetMin(), square.width, Colour);
    } else if (!HideWhenEmpty) {
        const BoxShape box{area, Corner, CutCorners};
        painter.FillBox(box, Colour, BottomColour.value_or(Colour));
        painter.OutlineBox(box, OutlineWidth, OutlineColour);
    }
}

void Image::PaintPicture(Painter& painter, const Rect& area, const ::Texture& texture, const Rect& uv) const {
    // Without slices the picture is drawn in one piece; only here does PreserveAspect count.
    if (Slice == Vector4())
        return painter.DrawTexture(texture, PreserveAspect ? FitInside(area, texture.GetSize() * uv.GetSize()) : area,
                                   uv, Colour);

    // Turns slice widths from texels into texture coordinates: 16 texels of a texture 64 wide are
    // 0.25.
    const Vector2 texel = 1.f / texture.GetSize();
    const auto xs = SliceSpan(area.x, area.width, Slice.x, Slice.z),
               ys = SliceSpan(area.y, area.height, Slice.w, Slice.y);
    const auto us = SliceSpan(uv.x, uv.width, Slice.x * texel.x, Slice.z * texel.x);
    const auto vs = SliceSpan(uv.y, uv.height, Slice.y * texel.y, Slice.w * texel.y);
    // Rows run upwards in the area but downwards in the texture, so row 0, the bottom, takes the
    // last span of vs.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.DrawTexture(texture, Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                                Rect::FromCorners({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]}), Colour);
}
