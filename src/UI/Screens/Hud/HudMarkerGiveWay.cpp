/*
 * Tests the panel's screen rectangle against those of the active markers in each late update, and
 * moves the group's alpha one step towards the faded or the full value.
 */
#include "UI/Screens/Hud/HudMarkerGiveWay.h"

#include <algorithm>

#include "Math/Rect.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/WidgetRect.h"

DESCRIBE(HudMarkerGiveWay) {
    schema.Fields(FIELD(Markers), REQUIRED(Group), FIELD(FadedAlpha), FIELD(FadeRate), FIELD(Reach));
}

bool HudMarkerGiveWay::IsMarkerUnder() const {
    if (!GetObject().IsActive()) return false;
    const Rect panel = WidgetRect::Of(*this).GetScreenRect();
    if (panel.IsEmpty()) return false;
    const Ref<Canvas> canvas = WidgetRect::Of(*this).GetRootCanvas();
    // Converts canvas units to the pixels of the screen rectangles: at scale 2, a Reach of 16
    // widens a marker by 32 pixels on each side.
    const float reach = Reach * (canvas ? std::max(canvas->GetRootScaleFactor(), 0.01f) : 1.f);
    return std::any_of(Markers.begin(), Markers.end(), [&](const Ref<SceneObject>& marker) {
        if (!marker || !marker->IsActive()) return false;
        const Rect placed = WidgetRect::Of(*marker).GetScreenRect();
        return Rect{placed.x - reach, placed.y - reach, placed.width + 2 * reach, placed.height + 2 * reach}.Overlaps(
            panel);
    });
}

void HudMarkerGiveWay::OnLateUpdate() {
    if (!Group) return;
    const float wanted = IsMarkerUnder() ? FadedAlpha : 1.f;
    const float alpha = Group->GetAlpha();
    if (alpha == wanted) return;
    const float step = FadeRate * Time::RealDelta();
    // Clamping lands exactly on the wanted alpha, which the equality test above relies on to stop.
    // From 1 to 0.25 at rate 6 takes 0.125 seconds.
    Group->SetAlpha(alpha < wanted ? std::min(wanted, alpha + step) : std::max(wanted, alpha - step));
}
