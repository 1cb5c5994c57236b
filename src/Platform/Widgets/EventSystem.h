#pragma once

#include "Platform/Input/Input.h"
#include "Platform/Scene/Component.h"

// What a widget is told of a pointer's press, move, release or wheel.
struct PointerEvent {
    Pointer Source;
    Vector2 Position;  // pixels from the bottom-left corner
    Vector2 PressPosition;
    float Wheel = 0;       // notches
    Ref<SceneObject> Hit;  // the topmost widget under the pointer
};

// A component joins in by deriving from these. An event goes to the nearest object, from the widget that was hit
// upwards, that has an enabled handler of its kind, and there to all of them. The whole rectangle of a press handler
// is a raycast target.

class PressHandler {
public:
    virtual bool TakesPointers() const { return true; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}  // released on the same object, and nothing else dragged

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // Moving by itself, so that a press on it is taken to stop it rather than to press what lies under the finger.
    virtual bool IsMoving() const { return false; }
    // Whether it takes a drag that has begun with this move (pixels from the press); when it does not, the drag goes
    // to the nearest handler above it that does, or else to it after all.
    virtual bool TakesDrag(Vector2 /*moved*/) const { return true; }
    virtual void OnDragPossible() {}  // a pointer went down
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

class SelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect(const PointerEvent* /*cause*/) {}  // no cause when code moved the selection

protected:
    ~SelectHandler() = default;
};

// Turns pointer input into widget events and keeps track of the selected object.
namespace EventSystem {

bool IsEnabled();
void SetEnabled(bool value);  // switching off ends the presses in progress without a click

Ref<SceneObject> GetSelectedObject();
void SetSelectedObject(Ref<SceneObject> object);

// The controls within the object are released without a click, as when what they show changed under the finger; a
// drag that began there goes on. Nor does the next tap of a double tap click them, when the taps before it began
// before the change: the finger was aimed at what they showed then.
void CancelPressesWithin(const SceneObject& object);

Ref<SceneObject> Raycast(Vector2 pixel);
bool IsPointerOverWidget();  // the mouse, or the first finger

void Update();
void Reset();

}  // namespace EventSystem

// Offers the pointer events of its rectangle to code and content that are not handlers themselves.
class PointerArea : public Component, public PressHandler, public WheelHandler {
    COMPONENT(PointerArea, Component)

public:
    Event<const PointerEvent&> Pressed, Released, Clicked, Scrolled;
    BoundActions OnPress, OnRelease, OnClick, OnScroll;  // the last is given the notches

    bool IsPressed() const { return isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisabled() override { isPressed = false; }

private:
    bool isPressed = false;
};
