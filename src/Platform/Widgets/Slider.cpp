/*
 * A pointer position becomes a fraction along the track in GetAlongTrack, is turned by Orient into
 * the slider's direction, and reaches Set through SetNormalizedValue. Set limits the value, shows
 * it and then tells the listeners. Fill and handle are placed through their anchors, so they
 * follow a resized track without further work here.
 */
#include "Platform/Widgets/Slider.h"

#include "Platform/Widgets/ScrollView.h"

DESCRIBE(Slider) {
    schema
        .Fields(FIELD(Value), FIELD(MinValue), FIELD(MaxValue), FIELD(WholeNumbers), FIELD(Direction), FIELD(Fill),
                FIELD(Handle), FIELD(OnValueChanged))
        .Actions(ACTION(SetValue));
}

float Slider::GetNormalizedValue() const { return InverseLerp(MinValue, MaxValue, Value); }
void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(MinValue, MaxValue, fraction)); }

void Slider::SetRange(float min, float max) {
    MinValue = min;
    MaxValue = max;
    SetValue(Value);
    // SetValue shows nothing when the value stays the same, yet its place changes with the range:
    // 5 is halfway in 0..10 and a quarter of the way in 0..20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool value) {
    WholeNumbers = value;
    SetValue(Value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Handle || !IsOperatedBy(event)) return;
    grabbedBy = event.Source;
    // Across the track, the whole slider counts: a finger is broader than a handle is high.
    const Rect handle = Handle->GetScreenRect();
    const float along = GetAlongTrack(event.Position);
    // The two ends are sorted below, as a turned track can swap them.
    const float from = GetAlongTrack(handle.GetMin()), to = GetAlongTrack(handle.GetMax());
    const bool isOnHandle = along >= std::min(from, to) && along <= std::max(from, to);
    grabOffset = isOnHandle ? along - GetAlongTrack(handle.GetCentre()) : 0;
    isPressPending = IsInListScrollingAcross();
    // A press on the handle leaves it in place: at 0.55 with the centre at 0.5, the offset of 0.05
    // is taken off again.
    if (!isPressPending) SetNormalizedValue(Orient(Direction, along - grabOffset));
}

void Slider::OnPointerClick(const PointerEvent& event) {
    // The pending press is used up even when the click is then refused.
    if (!std::exchange(isPressPending, false) || !Handle || !IsOperatedBy(event)) return;
    if (event.Source.IsSameAs(grabbedBy))
        SetNormalizedValue(Orient(Direction, GetAlongTrack(event.Position) - grabOffset));
}

bool Slider::TakesDrag(Vector2 moved) const {
    const int axis = AxisOf(Direction);
    // In a vertical list, a horizontal slider leaves a movement of (6, 8) to the list and takes
    // one of (8, 6). Outside such a list it takes both.
    return std::abs(moved[axis]) >= std::abs(moved[1 - axis]) || !IsInListScrollingAcross();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Handle || !IsOperatedBy(event) || !event.Source.IsSameAs(grabbedBy)) return;
    // The drag has settled what the press was, so a click that follows must not move the handle
    // again.
    isPressPending = false;
    SetNormalizedValue(Orient(Direction, GetAlongTrack(event.Position) - grabOffset));
}

bool Slider::IsInListScrollingAcross() const {
    const Ref<SceneObject> parent = GetObject().GetParent();
    // The search starts above the slider, so a view on its own object does not count.
    const Ref<ScrollView> list = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    return list && list->IsActiveAndEnabled() && (AxisOf(Direction) == 0 ? list->Vertical : list->Horizontal);
}

float Slider::GetAlongTrack(Vector2 pixel) const {
    // The track is the handle's parent, so callers check Handle first.
    const WidgetRect& track = WidgetRect::Of(*Handle->GetObject().GetParent());
    const int axis = AxisOf(Direction);
    const Rect rect = track.GetRect();
    return InverseLerp(rect.GetMin()[axis], rect.GetMax()[axis], track.ScreenToLocal(pixel)[axis]);
}

void Slider::Set(float value, bool notify) {
    // A NaN is unequal even to itself, so once stored it would defeat the comparison below.
    value = std::isnan(value) ? MinValue : Clamp(value, MinValue, MaxValue);
    if (WholeNumbers) value = Round(value);
    if (value == Value) return;
    Value = value;
    // The new value is stored and shown before listeners run, so they find the slider up to date.
    ShowValue();
    if (!notify) return;
    OnValueChanged.Invoke(*this, value);
    ValueChanged(value);
}

void Slider::ShowValue() {
    const int axis = AxisOf(Direction);
    const auto anchorAlong = [axis](WidgetRect& rect, float from, float to) {
        Vector2 min = rect.GetAnchorMin(), max = rect.GetAnchorMax();
        min[axis] = std::min(from, to);
        max[axis] = std::max(from, to);
        rect.SetAnchors(min, max);
    };
    // For RightToLeft, a fraction of 0.3 ends at 0.7: the fill spans 0.7 to 1, and the handle has
    // both anchors at 0.7.
    const float end = Orient(Direction, GetNormalizedValue());
    if (Fill) anchorAlong(*Fill, Orient(Direction, 0), end);
    if (Handle) anchorAlong(*Handle, end, end);
}
