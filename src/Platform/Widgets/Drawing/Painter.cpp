/*
 * Turns boxes, pictures and glyphs in local units into tinted polygons in screen pixels for the
 * DrawList. Boxes go through Trace and AddBand for soft edges, or through AddQuad when they are
 * upright with square corners. Everything ends in AddPolygon, which applies the mask, ToScreen,
 * the tint and the clip, in that order, using the values the public fields hold at that moment.
 */
#include "Platform/Widgets/Drawing/Painter.h"

#include "Platform/Widgets/Drawing/GlyphAtlas.h"

namespace {

// Larger glyphs are stretched from this size, which bounds the room that one glyph takes in the
// atlas.
constexpr float LargestGlyphPixels = 192;
// Moving a bevel inwards by d shortens its legs by d × (2 - √2).
constexpr float BevelShrink = 0.5858f;
// With no width or height, every corner samples the same solid point.
constexpr Rect SolidPatchUv{GlyphAtlas::SolidUv.x, GlyphAtlas::SolidUv.y, 0, 0};

}  // namespace

void Painter::FillBox(const BoxShape& box, const Colour& top, const Colour& bottom) {
    if (box.Area.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
    // Snapped upright edges fall between pixels and need no smoothing.
    if (box.Corner <= 0 && ToScreen.IsUpright()) return AddQuad({}, Snap(box.Area), SolidPatchUv, top, bottom);
    const float halfPixel = 0.5f / ToScreen.GetScale();
    // The solid part stops half a pixel inside the edge, and a band one pixel wide fades to clear
    // across it.
    const Contour inner = Trace(box, halfPixel, top, bottom);
    AddPolygon({}, inner);
    AddBand(Trace(box, -halfPixel, top.WithAlpha(0), bottom.WithAlpha(0)), inner);
}

void Painter::OutlineBox(const BoxShape& box, float width, const Colour& colour) {
    if (box.Area.IsEmpty() || width <= 0 || colour.a <= 0) return;
    const float pixel = 1 / ToScreen.GetScale();
    // The line is a whole number of pixels wide, at least one: at scale 2, a width of 0.3 becomes
    // one pixel, or 0.5 units.
    const float wholeWidth = std::max(1.f, Round(width / pixel)) * pixel;
    const Colour clear = colour.WithAlpha(0);
    const Contour outer = Trace(box, pixel / 2, colour, colour),
                  inner = Trace(box, wholeWidth - pixel / 2, colour, colour);
    AddBand(Trace(box, -pixel / 2, clear, clear), outer);
    // For three pixels the contours lie at -0.5, 0.5, 2.5 and 3.5 pixels from the edge. At one
    // pixel the middle two coincide and leave nothing to fill.
    if (wholeWidth > pixel) AddBand(outer, inner);
    AddBand(inner, Trace(box, wholeWidth + pixel / 2, clear, clear));
}

void Painter::DrawTexture(Ref<Texture> texture, const Rect& area, const Rect& uv, const Colour& colour) {
    if (texture && !area.IsEmpty()) AddQuad(texture, area, uv, colour, colour);
}

void Painter::DrawGlyph(Typeface typeface, unsigned index, Vector2 pen, float size, const Colour& colour, float slant) {
    const float scale = ToScreen.GetScale();
    // Steps of half a pixel limit how many sizes the atlas has to hold: 16.3 is drawn from 16.5.
    const float pixelsPerEm = Clamp(Round(size * scale * 2) / 2, 1, LargestGlyphPixels);
    float unitsPerTexel = size / pixelsPerEm;
    int penStep = 0;
    if (ToScreen.IsUpright() && pixelsPerEm < LargestGlyphPixels) {
        const Vector2 exact = ToScreen.Apply(pen);
        // The nearest third of a pixel is chosen: 10.4 gives pixel 10 and step 1, while 10.9 gives
        // pixel 11 and step 0. As the glyph's picture already contains the fraction, the pen moves
        // to the whole pixel and one texel covers exactly one pixel.
        const Vector2 whole(std::floor(exact.x + 0.5f / GlyphAtlas::PenSteps), Round(exact.y));
        penStep = Clamp(RoundToInt((exact.x - whole.x) * GlyphAtlas::PenSteps), 0, GlyphAtlas::PenSteps - 1);
        pen += (whole - exact) / scale;
        unitsPerTexel = 1 / scale;
    }
    const auto [bounds, uv] = atlas.Get(typeface, index, pixelsPerEm, penStep);
    // Blank glyphs end here, as do those that found no room in the atlas.
    if (bounds.IsEmpty()) return;
    // AddQuad leans the top edge relative to the bottom one. Shifting the bottom by its own height
    // above the baseline makes the slant pivot on the baseline, so a part below it moves left.
    pen.x += slant * bounds.y * unitsPerTexel;
    AddQuad({}, Rect::FromCorners(pen + bounds.GetMin() * unitsPerTexel, pen + bounds.GetMax() * unitsPerTexel), uv,
            colour, colour, slant);
}

Rect Painter::Snap(const Rect& area) const {
    if (!ToScreen.IsUpright()) return area;
    const Affine2 toLocal = ToScreen.GetInverse();
    const Vector2 min = glm::round(ToScreen.Apply(area.GetMin()));
    // At least one pixel remains: edges at 10.2 and 10.4 both round to 10, and the far one becomes
    // 11.
    const Vector2 max = glm::max(glm::round(ToScreen.Apply(area.GetMax())), min + 1.f);
    return Rect::FromCorners(toLocal.Apply(min), toLocal.Apply(max));
}

// Counter-clockwise from the top-right corner. Every inset of one box has the same number of points.
Painter::Contour Painter::Trace(const BoxShape& box, float inset, const Colour& top, const Colour& bottom) const {
    constexpr Vector2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Rect area = Snap(box.Area);
    const Vector2 half = glm::max(area.GetSize() / 2.f - inset, 0.f);
    const float fullCorner = std::min({box.Corner, area.width / 2, area.height / 2});
    const float corner = Clamp(fullCorner - inset * (box.CutCorners ? BevelShrink : 1), 0, std::min(half.x, half.y));
    // Taken from the full corner and not the inset one, so that contours of one box match point
    // for point, as AddBand needs. A radius of 16 pixels gets 6 segments.
    const int roundSteps = Clamp(CeilToInt(1.4f * std::sqrt(fullCorner * ToScreen.GetScale())), 0, 32);

    Contour contour;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // Cut corners are the top-left and bottom-right ones, each with two points. The other two
        // get a single point with no radius, which is the corner itself.
        const int steps = box.CutCorners ? quadrant % 2 : roundSteps;
        const float radius = steps > 0 ? corner : 0;
        const Vector2 centre = area.GetCentre() + Quadrants[quadrant] * (half - radius);
        for (int step = 0; step <= steps; ++step) {
            const float angle = Pi / 2 * (static_cast<float>(quadrant) + static_cast<float>(step) / std::max(steps, 1));
            const Vector2 point = centre + radius * Vector2(std::cos(angle), std::sin(angle));
            contour.push_back({point, GlyphAtlas::SolidUv, Lerp(bottom, top, (point.y - area.y) / area.height)});
        }
    }
    return contour;
}

void Painter::AddBand(const Contour& outer, const Contour& inner) {
    // Starting with the last point as the previous one closes the ring.
    for (std::size_t i = 0, previous = outer.size() - 1; i < outer.size(); previous = i++) {
        const PaintVertex quad[] = {outer[previous], outer[i], inner[i], inner[previous]};
        AddPolygon({}, quad);
    }
}

void Painter::AddQuad(Ref<Texture> texture, const Rect& area, const Rect& uv, const Colour& top, const Colour& bottom,
                      float slant) {
    const Vector2 min = area.GetMin(), max = area.GetMax();
    const float lean = slant * area.height;
    // Texture rows run from the top down while y points up, so the top edge takes the smaller v.
    const PaintVertex quad[] = {{min, {uv.x, uv.GetMax().y}, bottom},
                                {{max.x, min.y}, uv.GetMax(), bottom},
                                {{max.x + lean, max.y}, {uv.GetMax().x, uv.y}, top},
                                {{min.x + lean, max.y}, uv.GetMin(), top}};
    AddPolygon(texture, quad);
}

// Clipping here rather than with the scissor test lets clipped and unclipped widgets share a batch.
void Painter::AddPolygon(Ref<Texture> texture, std::span<const PaintVertex> corners) {
    polygon.assign(corners.begin(), corners.end());
    // Mask planes are local and must cut before the corners move to the screen; the clip is in
    // pixels and comes after.
    for (const HalfPlane& kept : Mask) CutPolygon(kept);
    bool crossesClip = false;
    for (PaintVertex& corner : polygon) {
        corner.Position = ToScreen.Apply(corner.Position);
        corner.Tint = corner.Tint * Tint;
        crossesClip |= Clip && !Clip->Contains(corner.Position);
    }
    // A convex polygon with all corners inside the rectangle lies wholly inside, so most of the
    // cutting can be skipped. What is cut away entirely has no corners left and is dropped by the
    // list.
    if (crossesClip) {
        CutPolygon({Clip->GetMin(), {1, 0}});
        CutPolygon({Clip->GetMin(), {0, 1}});
        CutPolygon({Clip->GetMax(), {-1, 0}});
        CutPolygon({Clip->GetMax(), {0, -1}});
    }
    list.AddPolygon(texture, polygon);
}

void Painter::CutPolygon(const HalfPlane& kept) {
    cut.clear();
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const PaintVertex &from = polygon[previous], &to = polygon[i];
        const float fromDepth = Dot(from.Position - kept.Point, kept.Normal);
        const float toDepth = Dot(to.Position - kept.Point, kept.Normal);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The signs differ here, so the divisor is not zero: depths 3 and -1 cross at t =
            // 0.75. Texture coordinates and tint follow the same fraction, which keeps the picture
            // in place.
            const float t = fromDepth / (fromDepth - toDepth);
            cut.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
        }
        if (toDepth >= 0) cut.push_back(to);
    }
    polygon.swap(cut);
}
