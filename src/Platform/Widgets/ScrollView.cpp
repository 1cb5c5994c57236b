/*
 * Drags, the wheel, flings, the scrollbars and ScrollIntoView all move the content through
 * MoveContent, which drops the axes that do not scroll and, when Clamped, lets CloseGaps pull the
 * content back to the window's edges. OnLateUpdate runs the fling and then raises Scrolled at most
 * once, however many moves the frame had. A Scrollbar keeps no position of its own: it reads and
 * writes that of the nearest view above it.
 */
#include "Platform/Widgets/ScrollView.h"

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Drawing/Painter.h"

namespace {

constexpr float ShortestScrollHandle = 32;
constexpr float ScrollHandleThickness = 5;
constexpr float SlowestFling = 4;      // units per second
constexpr float SeeminglyStill = 40;   // units per second: a tap on a list coasting slower taps its row
// At 60 frames a second the speed goes 20 / 60, a third of the way, towards the finger's in each
// frame.
constexpr float FlingSampleRate = 20;  // how quickly the fling speed follows the finger, per second
constexpr float NegligibleOverflow = 0.5f;

}  // namespace

DESCRIBE(Scrollbar) { schema.Fields(FIELD(Direction)); }
DESCRIBE(ScrollView) {
    schema.Fields(REQUIRED(Content), FIELD(HorizontalScrollbar), FIELD(VerticalScrollbar), FIELD(Horizontal),
                  FIELD(Vertical), FIELD(Inertia), FIELD(Clamped), FIELD(DecelerationRate), FIELD(WheelStep),
                  FIELD(FitContent));
}

Ref<ScrollView> Scrollbar::GetView() const { return GetComponentInParent<ScrollView>(); }
// Reversed directions are flipped: for TopToBottom, a view at its top has position 1 and the value
// 0.
float Scrollbar::GetValue() const { return Orient(Direction, GetView()->GetNormalizedPosition(AxisOf(Direction))); }
void Scrollbar::SetValue(float value) { GetView()->SetNormalizedPosition(AxisOf(Direction), Orient(Direction, value)); }
float Scrollbar::GetHandleFraction() const { return GetView()->GetVisibleFraction(AxisOf(Direction)); }

// The handle takes the visible share of the track but no less than the shortest length. On a track
// of 200 with a tenth in sight, 20 becomes 32, which leaves 168 to travel; position 0.5 puts its
// corner at 84. Across the track it is centred.
Rect Scrollbar::GetHandle() const {
    const int axis = AxisOf(Direction);
    const Rect track = GetWidgetRect().GetRect();
    Vector2 size(ScrollHandleThickness);
    size[axis] = Clamp(track.GetSize()[axis] * GetHandleFraction(), ShortestScrollHandle, track.GetSize()[axis]);
    Vector2 place(0.5f);
    // A view that is not Clamped can report positions outside 0..1, which would put the handle off
    // its track.
    place[axis] = Clamp01(GetView()->GetNormalizedPosition(axis));
    const Vector2 corner = track.GetMin() + (track.GetSize() - size) * place;
    return Rect::FromCorners(corner, corner + size);
}

void Scrollbar::Paint(Painter& painter, const Rect&) const {
    if (TakesPointers()) painter.FillBox({GetHandle(), ScrollHandleThickness / 2}, Colour, Colour);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    const int axis = AxisOf(Direction);
    const Rect handle = GetHandle();
    grabOffset = GetWidgetRect().ScreenToLocal(event.Position)[axis] - handle.GetMin()[axis];
    // A press beside the handle takes hold of its middle, so the OnDrag below brings it under the
    // pointer at once.
    if (grabOffset < 0 || grabOffset > handle.GetSize()[axis]) grabOffset = handle.GetSize()[axis] / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!CanvasGroup::AllowInteraction(GetObject())) return;
    const int axis = AxisOf(Direction);
    const Rect track = GetWidgetRect().GetRect();
    const float corner = GetWidgetRect().ScreenToLocal(event.Position)[axis] - grabOffset;
    // The corner's place at position 1: on a track of 200 with a handle of 32, 168 from the start.
    // Dragging beyond either end is clamped by SetNormalizedPosition.
    const float last = track.GetMax()[axis] - GetHandle().GetSize()[axis];
    GetView()->SetNormalizedPosition(axis, InverseLerp(track.GetMin()[axis], last, corner));
}

// Content must be set and have a parent before anything here is measured.
WidgetRect& ScrollView::GetViewport() const { return WidgetRect::Of(*Content->GetObject().GetParent()); }
Rect ScrollView::GetContentBounds() const { return Content->GetLocalToParent().GetBounds(Content->GetRect()); }

Vector2 ScrollView::GetOverflow() const { return GetOverflow(GetContentBounds(), GetViewport().GetSize()); }

Vector2 ScrollView::GetOverflow(const Rect& contentBounds, Vector2 window) {
    const Vector2 overflow = contentBounds.GetSize() - window;
    // An overflow under half a unit becomes 0, and so does a negative one, so rounding does not
    // make a fitting list scroll. What remains above 0 is at least 0.5 and can be divided by.
    return overflow * glm::step(NegligibleOverflow, overflow);
}

float ScrollView::GetNormalizedPosition(int axis) const {
    const float overflow = GetOverflow()[axis];
    // Content that fits counts as being at its left and at its top.
    if (overflow <= 0) return axis == 0 ? 0 : 1;
    // With an overflow of 300 and the content's bottom 120 below the window's, the position is
    // 0.4.
    return (GetViewport().GetRect().GetMin() - GetContentBounds().GetMin())[axis] / overflow;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    Vector2 offset;
    // A higher position means content further left or down: from 0.4 to 1 with an overflow of 300,
    // it moves by -180. Without overflow it stays.
    offset[axis] = (GetNormalizedPosition(axis) - Clamp01(value)) * GetOverflow()[axis];
    // A fling still under way would carry the content off the position just set.
    velocity[axis] = 0;
    MoveContent(offset);
}

float ScrollView::GetVisibleFraction(int axis) const {
    const float overflow = GetOverflow()[axis], window = GetViewport().GetSize()[axis];
    // A window of 200 with an overflow of 300 shows 200 / 500 = 0.4 of the content.
    return overflow > 0 ? window / (window + overflow) : 1;
}

float ScrollView::MeasureWidth() const {
    const Vector4 margin = GetViewport().GetMargin();
    return Content->MeasureWidth() + margin.x + margin.z;
}

float ScrollView::MeasureHeight(float width) const {
    const Vector4 margin = GetViewport().GetMargin();
    // The height is measured at the width left between the side margins, x and z, since it may
    // depend on that width; y and w are the top and bottom ones.
    return Content->MeasureHeight(width - margin.x - margin.z) + margin.y + margin.w;
}

float ScrollView::GetTopOffset() const { return GetContentBounds().GetMax().y - GetViewport().GetRect().GetMax().y; }

void ScrollView::ScrollIntoView(const WidgetRect& widget) {
    const Rect window = GetViewport().GetRect();
    const Rect target = GetViewport().GetLocalToScreen().GetInverse().GetBounds(widget.GetScreenRect());
    // The shortest move that brings the widget in. In a window from 0 to 200, a target from 230 to
    // 260 gives 0 + (200 - 260) = -60, and one already inside gives 0. For a target that fits, at
    // most one of the two terms counts on an axis.
    MoveContent(glm::max(window.GetMin() - target.GetMin(), 0.f) + glm::min(window.GetMax() - target.GetMax(), 0.f));
}

bool ScrollView::IsMoving() const { return !isDragging && Length(velocity) > SeeminglyStill; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (isDragging) return;
    isDraggerLifted = false;
    isDragging = CanvasGroup::AllowInteraction(GetObject());
    dragger = event.Source;
    // Starting from the press makes the first OnDrag include the way covered before the drag was
    // recognised.
    dragPoint = GetViewport().ScreenToLocal(event.PressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) {
        // A finger that stayed on the view when the one that dragged it lifted.
        if (!std::exchange(isDraggerLifted, false) || !CanvasGroup::AllowInteraction(GetObject())) return;
        isDragging = true;
        dragger = event.Source;
        // Starting from where this finger is now keeps the content from jumping by the distance
        // between the two fingers.
        dragPoint = GetViewport().ScreenToLocal(event.Position);
    }
    if (!event.Source.IsSameAs(dragger)) return;
    const Vector2 point = GetViewport().ScreenToLocal(event.Position);
    // Measured in the window's own space, so the content keeps up with the finger whatever the
    // canvas scale.
    const Vector2 moved = point - std::exchange(dragPoint, point);
    // Several drag events may come in one frame; Coast turns their sum into a speed.
    draggedThisFrame += moved;
    MoveContent(moved);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!isDragging || !event.Source.IsSameAs(dragger)) return;
    // The velocity is kept, and Coast goes on with it as a fling.
    isDragging = false;
    isDraggerLifted = true;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!CanvasGroup::AllowInteraction(GetObject())) return;
    StopMovement();
    // A positive notch moves the content down, towards its top. A view that scrolls both ways
    // takes the wheel vertically.
    MoveContent((Vertical ? Vector2(0, -1) : Vector2(1, 0)) * event.Wheel * WheelStep);
}

void ScrollView::OnLateUpdate() {
    // A hidden view loses its fling and reports nothing; a move made meanwhile is reported once it
    // shows again.
    if (!Canvas::IsShowing(GetObject(), canvas.Find(GetObject()))) return StopMovement();
    Coast(Time::RealDelta());
    const Vector2 position = Content->GetAnchoredPosition(), window = GetViewport().GetSize();
    // The window is compared too, since resizing it changes the normalised position of content
    // that stands still.
    if (position == reportedPosition && window == reportedWindow) return;
    reportedPosition = position;
    reportedWindow = window;
    Scrolled({GetNormalizedPosition(0), GetNormalizedPosition(1)});
}

void ScrollView::OnDisabled() {
    isDragging = isDraggerLifted = false;
    StopMovement();
}

void ScrollView::Coast(float deltaTime) {
    // Emptied on either path, so that no frame counts an earlier frame's drag.
    const Vector2 dragged = std::exchange(draggedThisFrame, {});
    if (isDragging && deltaTime > 0) {
        // A drag of 12 units in 1/60 s is 720 a second, which takes a speed of 0 to 240. A finger
        // that rests before it lifts brings the speed down again, so the list is not flung.
        velocity = Lerp(velocity, dragged / deltaTime, deltaTime * FlingSampleRate);
        return;
    }
    // The power makes the slowing independent of the frame rate: two steps of half a second leave
    // the same share as one of a second.
    velocity *= std::pow(DecelerationRate, deltaTime);
    if (!Inertia || Length(velocity) < SlowestFling) StopMovement();
    // Called at rest too, with no offset, because its CloseGaps is what pulls back content that
    // other code has moved or a resized window has left short.
    MoveContent(velocity * deltaTime);
}

void ScrollView::MoveContent(Vector2 offset) {
    Content->SetAnchoredPosition(Content->GetAnchoredPosition() + offset * Vector2(Horizontal, Vertical));
    if (Clamped) CloseGaps();
}

void ScrollView::CloseGaps() {
    // Asked every frame of every list in sight, at rest too: the window and the content are measured once, and not
    // at all where nothing that they stand on has changed since they last left no gap.
    const SceneObject& content = Content->GetObject();
    // The layout version is read before measuring. If measuring raises it, the state stored below
    // no longer matches and the next call measures again.
    const Settled now{Content,
                      WidgetRect::GetLayoutVersion(),
                      content.GetLocalPosition(),
                      content.GetLocalScale(),
                      content.GetLocalRotation(),
                      Horizontal,
                      Vertical};
    if (settled == now) return;
    settled.reset();
    const Rect window = GetViewport().GetRect(), bounds = GetContentBounds();
    const Vector2 overflow = GetOverflow(bounds, window.GetSize());
    const Vector2 before = Content->GetAnchoredPosition();
    Vector2 position = before;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        // Content that fits goes back to its anchored place. Otherwise the correction is the shift
        // nearest to 0 that leaves no gap: with a window from 0 to 200 and content from 30 to 530,
        // the range is -330 to -30, so it is -30. For content from -120 to 380 the range contains
        // 0 and nothing moves.
        const float correction = overflow[axis] <= 0 ? -position[axis]
                                                     : Clamp(0.f, (window.GetMax() - bounds.GetMax())[axis],
                                                             (window.GetMin() - bounds.GetMin())[axis]);
        position[axis] += correction;
        // A correction against the movement means that the content has run into its end, so the
        // fling stops there. Movement back inwards goes on.
        if (correction * velocity[axis] < 0) velocity[axis] = 0;
    }
    Content->SetAnchoredPosition(position);
    // Stored only when nothing moved, since after a correction the position in now is already out
    // of date.
    if (position == before && !Content->IsKeptOnScreen()) settled = now;
}
