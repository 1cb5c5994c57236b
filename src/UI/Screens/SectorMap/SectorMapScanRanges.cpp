#include "UI/Screens/SectorMap/SectorMapScanRanges.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

DESCRIBE(SectorMapScanRanges) { schema.Fields(FIELD(OutlineColour), FIELD(OutlineWidth)); }

namespace {

bool Covers(const Circle& outer, const Circle& inner) {
    return Distance(outer.Centre, inner.Centre) + inner.Radius <= outer.Radius;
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
        if (!isCovered) parts[i] = std::move(cell);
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
