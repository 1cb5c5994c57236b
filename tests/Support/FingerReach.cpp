/*
 * Lists the controls below a root that are too small for a fingertip or reach past the screen's
 * edge, each as a line that a test can print. An empty list means that none was found.
 */
#include "Support/FingerReach.h"

#include "Platform/Rendering/Screen.h"
#include "Platform/Text/Format.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Selectable.h"
#include "Platform/Widgets/WidgetRect.h"

std::vector<std::string> ControlsAFingerCannotPress(const SceneObject& root) {
    // Makes the rectangles measured below follow the current layout rather than an earlier one.
    WidgetRect::InvalidateLayout();
    const Rect screen = Rect::FromCorners({}, Screen::GetSize());
    std::vector<std::string> out;
    for (const Ref<Selectable>& control : root.GetComponentsInChildren<Selectable>()) {
        const auto* presses = dynamic_cast<const PressHandler*>(control.Get());
        if (!control->IsActiveAndEnabled() || !presses || !presses->TakesPointers()) continue;  // such as a bar
        const WidgetRect& place = WidgetRect::Of(*control);
        const Rect area = place.GetScreenRect();
        // Turns pixels into canvas units: 90 pixels at a scale of 2 are 45 units.
        const Vector2 units = area.GetSize() / place.GetRootCanvas()->GetScaleFactor();
        // Content of a scroll view may lie off the screen, since it can be scrolled into sight.
        const bool scrolls = static_cast<bool>(control->GetObject().GetComponentInParent<ScrollView>());
        // The shorter side decides, with 0.01 allowed for rounding. A control that fails here is
        // not checked against the screen as well, so it is listed once.
        if (std::min(units.x, units.y) < FingertipUnits - 0.01f)
            out.push_back(Format("{0} {1:0.0} x {2:0.0}", control->GetObject().GetName(), units.x, units.y));
        else if (!scrolls && area.Intersection(screen) != area)
            out.push_back(Format("{0} off the screen", control->GetObject().GetName()));
    }
    return out;
}
