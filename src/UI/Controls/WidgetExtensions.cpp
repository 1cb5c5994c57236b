/*
 * Small helpers that set the text and colour of a control through its child label, move scroll
 * views and their bars, and recognise a right click. Controls without a label and views without a
 * bar are passed over silently.
 */
#include "UI/Controls/WidgetExtensions.h"

#include "Engine/Application/GameController.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Input/Input.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Slider.h"

void ButtonExtensions::SetText(const Component& control, std::string_view text) {
    if (const Ref<Label> label = control.GetComponentInChildren<Label>()) label->SetText(text);
}

// A control without a label gives an empty string, the same as one whose label is empty.
std::string ButtonExtensions::GetText(const Component& control) {
    const Ref<Label> label = control.GetComponentInChildren<Label>();
    return label ? label->GetText() : "";
}

void SelectableExtensions::SetTextColor(const Component& control, const Colour& colour) {
    if (const Ref<Label> label = control.GetComponentInChildren<Label>()) label->SetColour(colour);
}

void SelectableExtensions::SetTextColorFromActiveState(const Component& control, bool active) {
    const UIButtonColorSettings& colours = *GameController::Instance()->gameSettings->UIButtonColors;
    SetTextColor(control, active ? colours.DefaultTextColor : colours.NoItemsTextColor);
}

void ScrollRectExtensions::ResetScrollPosition(const ScrollView& view) {
    for (const Ref<Scrollbar>& bar : {view.VerticalScrollbar, view.HorizontalScrollbar})
        if (bar) RigUIExtensions::ResetScrollValue(*bar);
}

// The position is flipped on each axis the view scrolls: 0.25 is set as 0.75, and 0 as 1.
void ScrollRectExtensions::ScrollToPosition(ScrollView& view, float normalizedPosition) {
    if (view.Vertical) view.SetVerticalNormalizedPosition(1 - normalizedPosition);
    if (view.Horizontal) view.SetHorizontalNormalizedPosition(1 - normalizedPosition);
}

// A bar's start is value 0, except when it runs right to left or bottom to top. There the left or
// top end has value 1.
void RigUIExtensions::ResetScrollValue(Scrollbar& bar) {
    const bool reversed =
        bar.Direction == SliderDirection::RightToLeft || bar.Direction == SliderDirection::BottomToTop;
    bar.SetValue(reversed ? 1 : 0);
}

// Only a tap counts, and only its first touch is compared with the right button. The empty check
// must come before front(), which needs at least one touch.
bool GestureRecognizerExtensions::IsRightMouseButton(const GestureRecognizer& gesture) {
    const Pointer rightButton{false, ValueOf(MouseButton::Right), {}};
    return Ref(gesture).Is<TapGestureRecognizer>() && !gesture.GetTrackedTouches().empty() &&
           gesture.GetTrackedTouches().front().IsSameAs(rightButton);
}
