#pragma once

#include "Platform/Widgets/Drawing/Painter.h"
#include "Platform/Widgets/Graphic.h"

// A circle on the map, in its layer's units.
struct Circle {
    Vector2 Centre;
    float Radius = 0;
};

// Paints the scan range circles of its layer's items as one area, with one outline around it, so that where the ranges
// of a fleet overlap the map is tinted no more than under a single circle.
class SectorMapScanRanges : public Graphic {
    COMPONENT(SectorMapScanRanges, Graphic)

public:
    ::Colour OutlineColour{1, 1, 1, 1};
    float OutlineWidth = 1;

    // For each circle, the half-planes that keep of it only the part that no other circle paints; none for a circle
    // that another one covers. Together the parts make up the union of the circles, and no two of them overlap.
    static std::vector<std::optional<std::vector<HalfPlane>>> GetUnionParts(const std::vector<Circle>& circles);

    void Paint(Painter& painter, const Rect& area) const override;

private:
    std::vector<Circle> GetShownCircles() const;
};
