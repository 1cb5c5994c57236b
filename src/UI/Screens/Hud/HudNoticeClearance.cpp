#include "UI/Screens/Hud/HudNoticeClearance.h"

#include <algorithm>
#include <cmath>

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/WidgetRect.h"

namespace {

bool SharesColumns(const Rect& a, const Rect& b) { return a.x < b.GetMax().x && b.x < a.GetMax().x; }

void AddIfShown(std::vector<Rect>& rects, SceneObject& object) {
    if (object.IsActive()) rects.push_back(WidgetRect::Of(object).GetScreenRect());
}

std::vector<Rect> RectsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Rect> rects;
    for (const Ref<SceneObject>& object : objects)
        if (object) AddIfShown(rects, *object);
    return rects;
}

// Where a notice stands, or would stand once shown: at the head of its column, at the column's width. A panel that
// keeps clear of this place whether or not the notice shows never moves as the notice comes and goes.
void AddPlaceOf(std::vector<Rect>& rects, SceneObject& notice, float scale) {
    if (notice.IsActive()) return AddIfShown(rects, notice);
    const Ref<SceneObject> column = notice.GetParent();
    if (!column || !column->IsActive()) return;
    const WidgetRect& place = WidgetRect::Of(*column);
    const Rect area = place.GetScreenRect();
    const float height = WidgetRect::Of(notice).MeasureHeight(place.GetWidth()) * scale;
    if (area.width <= 0 || height <= 0) return;
    rects.push_back(Rect::FromCorners({area.x, area.GetMax().y - height}, {area.GetMax().x, area.GetMax().y}));
}

}  // namespace

DESCRIBE(HudNoticeClearance) { schema.Fields(FIELD(Notices), FIELD(ControlsBeside), FIELD(Spacing)); }

float HudNoticeClearance::ClearTopMargin(const Placement& placement, const std::vector<Rect>& notices, float spacing) {
    const Rect& panel = placement.Panel;
    const float scale = placement.Scale;
    const float line = panel.GetMax().y + placement.Margin * scale;  // the line that the margin is measured from
    const float ownTop = line - placement.OwnMargin * scale;
    float wanted = placement.OwnMargin;
    for (const Rect& notice : notices)
        if (!notice.IsEmpty() && SharesColumns(notice, panel) && notice.y < ownTop)
            wanted = std::max(wanted, (line - notice.y) / scale + spacing);
    return wanted;
}

void HudNoticeClearance::OnStarted() {
    const Vector4 margin = WidgetRect::Of(*this).GetMargin();
    ownTop = margin.y;
    ownRight = margin.z;
}

// The right margin: its own, unless the panel at its full width would come down onto a control beside it, in which
// case the panel keeps to the left of that control.
float HudNoticeClearance::ClearRightMargin(const WidgetRect& rect, float scale) const {
    const Rect panel = rect.GetScreenRect();
    const float margin = rect.GetMargin().z;
    const float line = panel.GetMax().x + margin * scale;  // the right edge of the room the panel is given
    const float width = rect.LimitSize(0, panel.width / scale + margin - ownRight);
    const float height = rect.MeasureHeight(width);
    const float right = line - ownRight * scale, top = panel.GetMax().y;
    const Rect full = Rect::FromCorners({right - width * scale, top - height * scale}, {right, top});
    float wanted = ownRight;
    for (const Rect& control : RectsOf(ControlsBeside))
        if (!control.IsEmpty() && SharesColumns(control, full) && control.GetMax().y + Spacing * scale > full.y &&
            control.y < full.GetMax().y)
            wanted = std::max(wanted, (line - control.x) / scale + Spacing);
    return wanted;
}

void HudNoticeClearance::OnLateUpdate() {
    WidgetRect& rect = WidgetRect::Of(*this);
    const Ref<Canvas> canvas = rect.GetRootCanvas();
    const float scale = canvas ? std::max(canvas->GetRootScaleFactor(), 0.01f) : 1.f;
    std::vector<Rect> notices;
    for (const Ref<SceneObject>& notice : Notices)
        if (notice) AddPlaceOf(notices, *notice, scale);
    const Vector4 margin = rect.GetMargin();
    const Vector4 wanted{margin.x, ClearTopMargin({rect.GetScreenRect(), margin.y, ownTop, scale}, notices, Spacing),
                         ClearRightMargin(rect, scale), margin.w};
    if (std::abs(wanted.y - margin.y) < 0.5f && std::abs(wanted.z - margin.z) < 0.5f) return;
    rect.SetMargin(wanted);
}
