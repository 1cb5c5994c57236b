/*
 * Turns a two-finger gesture into a wanted scale and a content position. GetWantedScale must run
 * first, as it stores the focus and, when a pinch starts, the held point; PlaceContent then uses
 * both with the scale that the map settled on.
 */
#include "UI/Controls/MapPinch.h"

#include "Platform/Input/Gestures.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/WidgetRect.h"

MapPinch::MapPinch() : gesture(std::make_unique<PinchGestureRecognizer>()) {}

MapPinch::~MapPinch() = default;

std::optional<float> MapPinch::GetWantedScale(const WidgetRect& view, const WidgetRect& content, float scale) {
    const std::vector<Pointer>& touches = gesture->GetTrackedTouches();
    const float span = touches.size() == 2 ? Distance(touches.front().Position, touches.back().Position) : 0;
    // The gesture begins only once the fingers have spread a little, but the zoom goes from where they came down.
    if (touches.size() != 2) startSpan = 0;
    if (startSpan <= 0) startSpan = span;
    const bool isTwoFingers =
        (gesture->GetState() == GestureState::Began || gesture->GetState() == GestureState::Executing) &&
        touches.size() == 2;
    const Vector2 pixel = gesture->GetFocus();
    // Visibility and position are tested only to start, so a running pinch may leave the view. A
    // starting span under one pixel is refused, as it is the divisor below.
    if (!isTwoFingers || startSpan < 1 ||
        (!isPinching && (!Canvas::IsShowing(view.GetObject()) || !view.GetScreenRect().Contains(pixel)))) {
        isPinching = false;
        return std::nullopt;
    }
    focus = view.ScreenToLocal(pixel) - view.GetRect().GetCentre();
    if (!isPinching) {
        isPinching = true;
        startScale = scale;
        // With scale 2, focus x 100 and content x 20, the held x is 40. Fingers spreading from 200
        // to 300 pixels then ask for scale 3, and PlaceContent moves the content to 100 - 40 * 3 =
        // -20.
        heldPoint = (focus - content.GetAnchoredPosition()) / scale;
    }
    return startScale * span / startSpan;
}

void MapPinch::PlaceContent(WidgetRect& content, float scale) const {
    content.SetAnchoredPosition(focus - heldPoint * scale);
}
