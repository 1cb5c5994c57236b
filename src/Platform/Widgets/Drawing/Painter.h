#pragma once

#include <optional>

#include "Platform/Widgets/Affine2.h"
#include "Platform/Widgets/Drawing/DrawList.h"
#include "Platform/Widgets/TextStyle.h"

// The points on the side of a line that its normal faces.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;
};

struct BoxShape {
    Rect Area;
    float Corner = 0;
    bool CutCorners = false;
};

// What graphics draw with, in their own units. Shapes get smooth edges, and upright ones are snapped to pixels.
class Painter {
public:
    Affine2 ToScreen;
    std::optional<Rect> Clip;     // pixels
    std::vector<HalfPlane> Mask;  // local; only what lies inside all of them is drawn
    Colour Tint = Colour::White;

    Painter(DrawList& drawList, GlyphAtlas& glyphAtlas) : list(drawList), atlas(glyphAtlas) {}

    void FillBox(const BoxShape& box, const Colour& top, const Colour& bottom);
    void OutlineBox(const BoxShape& box, float width, const Colour& colour);
    void DrawTexture(Ref<Texture> texture, const Rect& area, const Rect& uv, const Colour& colour);
    // The pen is at the left end of the glyph's baseline.
    void DrawGlyph(Typeface typeface, unsigned index, Vector2 pen, float size, const Colour& colour, float slant = 0);

private:
    using Contour = std::vector<PaintVertex>;

    Rect Snap(const Rect& area) const;
    Contour Trace(const BoxShape& box, float inset, const Colour& top, const Colour& bottom) const;
    void AddBand(const Contour& outer, const Contour& inner);
    void AddQuad(Ref<Texture> texture, const Rect& area, const Rect& uv, const Colour& top, const Colour& bottom,
                 float slant = 0);
    void AddPolygon(Ref<Texture> texture, std::span<const PaintVertex> corners);
    void CutPolygon(const HalfPlane& kept);

    DrawList& list;
    GlyphAtlas& atlas;
    Contour polygon, cut;
};
