#pragma once

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Slider.h"

class ScrollView;

// Shows which part of a scroll view's content is in sight, and drags it. It is invisible while everything fits.
class Scrollbar : public Graphic, public PressHandler, public DragHandler {
    COMPONENT(Scrollbar, Graphic)

public:
    SliderDirection Direction = SliderDirection::BottomToTop;

    float GetValue() const;  // 0..1 along the direction
    void SetValue(float value);

    void Paint(Painter& painter, const Rect& area) const override;
    bool TakesPointers() const override { return GetHandleFraction() < 1; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Ref<ScrollView> GetView() const;
    float GetHandleFraction() const;
    Rect GetHandle() const;

    float grabOffset = 0;
};

// A window onto content larger than itself, moved by dragging, flinging or the wheel. The content's parent is the
// window, and normally has a ClipRect. Code may move the content too; it is pulled back when it leaves a gap.
class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
    COMPONENT(ScrollView, Component)

public:
    Event<Vector2> Scrolled;  // the normalised position
    Ref<WidgetRect> Content;
    Ref<Scrollbar> HorizontalScrollbar, VerticalScrollbar;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    bool Clamped = true;             // false lets the content go anywhere
    float DecelerationRate = 0.05f;  // the share of its speed that a fling keeps after a second
    float WheelStep = 64;            // units per notch
    // The window asks for the room that its content needs, up to what its parent has for it, and scrolls beyond.
    bool FitContent = false;

    // 0 shows the left or the bottom of the content, 1 the right or the top. Axis 0 is x.
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float GetVisibleFraction(int axis) const;
    float GetTopOffset() const;  // how far the content's top edge lies above the window's
    // What the view needs to show all of its content: the content's size and the window's margins.
    float MeasureWidth() const;
    float MeasureHeight(float width) const;
    void ScrollIntoView(const WidgetRect& widget);

    Vector2 GetVelocity() const { return velocity; }  // units per real second
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }

    bool IsMoving() const override;
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    WidgetRect& GetViewport() const;
    Rect GetContentBounds() const;  // in the window's space
    Vector2 GetOverflow() const;    // how much of the content does not fit
    static Vector2 GetOverflow(const Rect& contentBounds, Vector2 window);
    void MoveContent(Vector2 offset);
    void CloseGaps();
    void Coast(float deltaTime);

    Vector2 velocity;
    // The content follows one pointer at a time; a second finger on the view is ignored, and takes over when the
    // first lifts.
    Pointer dragger;
    Vector2 dragPoint;
    Vector2 draggedThisFrame;
    Vector2 reportedPosition;
    Vector2 reportedWindow;
    bool isDragging = false;
    bool isDraggerLifted = false;  // while other fingers may still be on the view
    // What the last closing of gaps found nothing to move in: the same again has nothing to move either, and a list
    // at rest is not measured anew every frame. A content kept on the screen moves with every refresh of the layout.
    struct Settled {
        Ref<WidgetRect> Content;
        unsigned LayoutVersion = 0;
        Vector3 Position, Scale;
        Quaternion Rotation;
        bool Horizontal = false, Vertical = false;
        bool operator==(const Settled&) const = default;
    };
    std::optional<Settled> settled;
    NearestCanvas canvas;  // on the view or above it, whose showing the view asks each frame
};
