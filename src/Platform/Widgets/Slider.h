#pragma once

#include "Platform/Widgets/Selectable.h"

// The way a slider's value grows across the screen.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

constexpr int AxisOf(SliderDirection direction) { return direction < SliderDirection::BottomToTop ? 0 : 1; }

// Turns a fraction along the direction into one along its axis, and back.
constexpr float Orient(SliderDirection direction, float fraction) {
    const bool isReversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    return isReversed ? 1 - fraction : fraction;
}

// A value within a range, dragged along a track. Without a handle it is a bar that only shows the value, and pointers
// pass through it.
class Slider : public Selectable, public DragHandler {
    COMPONENT(Slider, Selectable)

public:
    Event<float> ValueChanged;
    BoundActions OnValueChanged;
    // Both are anchored within their parents, which are the track.
    Ref<WidgetRect> Fill, Handle;

    float GetValue() const { return Value; }
    // Each setter clamps the value anew and raises ValueChanged when that changed it.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float fraction);
    void SetMinValue(float value) { SetRange(value, MaxValue); }
    void SetMaxValue(float value) { SetRange(MinValue, value); }
    void SetRange(float min, float max);
    bool HasWholeNumbers() const { return WholeNumbers; }
    void SetWholeNumbers(bool value);

    bool TakesPointers() const override { return static_cast<bool>(Handle); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    // A drag across the track is left to a list that scrolls that way.
    bool TakesDrag(Vector2 moved) const override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override { ShowValue(); }

private:
    void Set(float value, bool notify);
    void ShowValue();
    float GetAlongTrack(Vector2 pixel) const;  // 0..1 along the axis of the track
    bool IsInListScrollingAcross() const;

    float Value = 0;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    // A handle grabbed off its centre keeps that offset, so it does not jump under the finger; a press elsewhere on
    // the track brings it to the finger. Only the pointer that pressed last moves it.
    float grabOffset = 0;  // along the track, 0..1
    Pointer grabbedBy;
    // In a list that scrolls across the track, a press waits to be a tap or a drag along it before it moves the handle.
    bool isPressPending = false;
};
