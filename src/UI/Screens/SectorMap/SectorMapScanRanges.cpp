#include "UI/Screens/SectorMap/SectorMapScanRanges.h"

#include <algorithm>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapScanRanges) { schema.Fields(FIELD(OutlineColour), FIELD(OutlineWidth)); }

namespace {

bool Covers(const Circle& outer, const Circle& inner) {
    return Distance(outer.Centre, inner.Centre) + inner.Radius <= outer.Radius;
}

// Of the half-planes, those that bound what they leave of the square around the circle; none when they leave nothing.
// Painting cuts every polygon of a circle by every half-plane given, and of a crowd of circles only a few neighbours
// shape each one's part.
std::optional<std::vector<HalfPlane>> KeepBoundingHalfPlanes(const Circle& circle, const std::vector<HalfPlane>& cell) {
    constexpr int SquareSide = -1;
    struct Corner {
        Vector2 Point;
        int Side;  // of the edge that starts here: a half-plane's index, or the square's
    };
    const float reach = circle.Radius + 2;  // the smooth edge reaches a little beyond the circle
    std::vector<Corner> polygon, cut;
    for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)})
        polygon.push_back({circle.Centre + corner * reach, SquareSide});
    for (int plane = 0; plane < static_cast<int>(cell.size()) && !polygon.empty(); ++plane) {
        const HalfPlane& kept = cell[plane];
        const auto depth = [&](Vector2 point) { return Dot(point - kept.Point, kept.Normal); };
        cut.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            const float fromDepth = depth(from.Point), toDepth = depth(to.Point);
            const Vector2 crossing = Lerp(from.Point, to.Point, fromDepth / (fromDepth - toDepth));
            if (fromDepth >= 0) cut.push_back(from);
            if (fromDepth >= 0 && toDepth < 0) cut.push_back({crossing, plane});
            if (fromDepth < 0 && toDepth >= 0) cut.push_back({crossing, from.Side});
        }
        polygon.swap(cut);
    }
    if (polygon.size() < 3) return std::nullopt;
    std::vector<HalfPlane> bounding;
    for (int plane = 0; plane < static_cast<int>(cell.size()); ++plane)
        if (std::ranges::any_of(polygon, [&](const Corner& corner) { return corner.Side == plane; }))
            bounding.push_back(cell[plane]);
    return bounding;
}

}  // namespace

// Each point of the union goes to the circle in whose power cell it lies: the cell of a circle is where its power
// (squared distance from the centre less the squared radius) is the least. Between two circles the boundary is the
// line through their crossing points, so a circle cut by its cell keeps exactly the arc of the union's outline.
std::vector<std::optional<std::vector<HalfPlane>>> SectorMapScanRanges::GetUnionParts(
    const std::vector<Circle>& circles) {
    std::vector<std::optional<std::vector<HalfPlane>>> parts(circles.size());
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const Circle& circle = circles[i];
        if (circle.Radius <= 0) continue;
        std::vector<HalfPlane> cell;
        bool isCovered = false;
        for (std::size_t j = 0; j < circles.size() && !isCovered; ++j) {
            const Circle& other = circles[j];
            if (j == i || other.Radius <= 0) continue;
            // Of two equal circles the first is painted.
            const bool isSame = other.Centre == circle.Centre && other.Radius == circle.Radius;
            if (isSame ? j < i : Covers(other, circle)) isCovered = true;
            const Vector2 normal = circle.Centre - other.Centre;
            if (isCovered || isSame || Covers(circle, other) || Length(normal) >= circle.Radius + other.Radius)
                continue;
            const float offset = (Dot(circle.Centre, circle.Centre) - Dot(other.Centre, other.Centre) -
                                  circle.Radius * circle.Radius + other.Radius * other.Radius) /
                                 2;
            cell.push_back({normal * (offset / Dot(normal, normal)), normal});
        }
        if (!isCovered) parts[i] = KeepBoundingHalfPlanes(circle, cell);
    }
    return parts;
}

void SectorMapScanRanges::Paint(Painter& painter, const Rect&) const {
    const std::vector<Circle> circles = GetShownCircles();
    const auto parts = GetUnionParts(circles);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        if (!parts[i]) continue;
        const Circle& circle = circles[i];
        const BoxShape disc{Rect::FromCorners(circle.Centre - circle.Radius, circle.Centre + circle.Radius),
                            circle.Radius};
        painter.Mask = *parts[i];
        painter.FillBox(disc, Colour, Colour);
        painter.OutlineBox(disc, OutlineWidth, OutlineColour);
    }
    painter.Mask.clear();
}

std::vector<Circle> SectorMapScanRanges::GetShownCircles() const {
    std::vector<Circle> circles;
    for (const Ref<SceneObject>& child : GetObject().GetChildren()) {
        const Ref<SectorMapScanRangeItem> item = child->GetComponent<SectorMapScanRangeItem>();
        if (!child->IsActiveSelf() || !item || !item->image || !item->image->IsEnabled()) continue;
        const WidgetRect& rect = item->image->GetWidgetRect();
        const Affine2 toLayer = rect.GetLocalToParent();
        circles.push_back({toLayer.Apply(rect.GetRect().GetCentre()), rect.GetRect().width / 2 * toLayer.GetScale()});
    }
    return circles;
}
