/*
 * Turns input events into calls on widget handlers. Update passes each pointer event through a
 * raycast to the hover handling and to the presses it concerns; a press begins on Down, may become
 * a drag on Move, and can click only on Up. All of this shares one state, and handlers may call
 * back in and alter it, so the loops that send events to presses work on copies or on a list taken
 * out of the state. CancelPressesWithin records which controls changed, and the end of a later tap
 * checks that record before it clicks.
 */
#include "Platform/Widgets/EventSystem.h"

#include <algorithm>
#include <optional>

#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasWalk.h"
#include "Platform/Widgets/Graphic.h"

namespace EventSystem {
namespace {

constexpr float DragThresholdInches = 0.08f;
// A press this soon after a tap ends, by the real clock, and this near it, is the next tap of a double tap: the
// finger was aimed before the player could see what the first tap changed.
constexpr float DoubleTapSeconds = 0.3f;
constexpr float DoubleTapSlopInches = 0.15f;
constexpr float ChangesKeptSeconds = 1;

// A pointer that is down.
struct Press {
    PointerEvent Event;
    // Emptied when the press is cancelled or a drag goes to another object; Send ignores an empty
    // object, so neither a release nor a click follows.
    Ref<SceneObject> Pressed;
    // The nearest object that handles drags, until the drag begins and ChooseDragged settles which
    // one gets it. Empty for a pointer that is not primary.
    Ref<SceneObject> Draggable;
    bool IsDragging = false;
    std::optional<float> TapsBegan;  // the first tap's end, when this press follows taps on the same spot
};

// A pointer that went down and up again without dragging.
struct Tap {
    Vector2 Position;
    float Ended = 0;        // by the real clock
    float SeriesBegan = 0;  // its own end, or, when it was kept from clicking, that of the tap it followed
};

// Controls that were handed something else to show, and when.
struct Change {
    Ref<SceneObject> Object;
    float When = 0;  // by the real clock
};

struct State {
    bool isEnabled = true;
    Ref<SceneObject> selected;
    Ref<SceneObject> hovered;
    std::vector<std::shared_ptr<Press>> presses;  // shared, since a handler may end them all
    std::optional<Tap> lastTap;
    std::vector<Change> changes;  // the last second's
};

State state;

template <class Handler>
Handler* AsHandler(const Ref<Component>& component) {
    // Handler types are not components themselves, hence the dynamic cast across. A press handler
    // that takes no pointers counts as none, so the search goes on to its parents.
    Handler* handler = component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
    if constexpr (std::is_same_v<Handler, PressHandler>)
        if (handler && !handler->TakesPointers()) return nullptr;
    return handler;
}

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.GetAllComponents(), AsHandler<Handler>);
}

template <class Handler>
Ref<SceneObject> FindHandling(Ref<SceneObject> object) {
    while (object && !Handles<Handler>(*object)) object = object->GetParent();
    return object;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    const std::string name = object->GetName();
    // A copy, since a handler may add or remove components. Each is checked again just before its
    // call, so one that an earlier handler disabled is skipped, and an exception in one does not
    // keep the event from the rest.
    for (const Ref<Component>& component : std::vector(object->GetAllComponents())) {
        try {
            if (Handler* handler = AsHandler<Handler>(component)) (handler->*method)(arguments...);
        } catch (const std::exception& error) {
            Log::Error("{0}: {1}", name, error);
        }
    }
}

bool IsRaycastTarget(const SceneObject& object) {
    const auto stopsPointers = [](const Ref<Graphic>& graphic) {
        return graphic->IsEnabled() && graphic->IsRaycastTarget();
    };
    return Handles<PressHandler>(object) || std::ranges::any_of(object.GetComponents<Graphic>(), stopsPointers);
}

void Select(Ref<SceneObject> object, const PointerEvent* cause) {
    if (object == state.selected) return;
    Send(std::exchange(state.selected, object), &SelectHandler::OnDeselect, cause);
    // OnDeselect may itself have moved the selection; the object is then no longer selected and
    // must not be told that it is.
    if (object == state.selected) Send(object, &SelectHandler::OnSelect);
}

void Hover(Ref<SceneObject> hit) {
    // Compared by the handling object rather than the widget hit, so moving between the children
    // of one control raises no exit and enter.
    const Ref<SceneObject> object = FindHandling<PressHandler>(hit);
    if (object == state.hovered) return;
    Send(std::exchange(state.hovered, object), &PressHandler::OnPointerExit);
    Send(object, &PressHandler::OnPointerEnter);
}

bool IsMoving(const Ref<SceneObject>& object) {
    if (!object) return false;
    return std::ranges::any_of(object->GetAllComponents(), [](const Ref<Component>& component) {
        const DragHandler* handler = AsHandler<DragHandler>(component);
        return handler && handler->IsMoving();
    });
}

std::optional<float> FindTapsBefore(const PointerEvent& event) {
    const std::optional<Tap>& tap = state.lastTap;
    // Measured from the end of the last tap to the start of this press. At 200 dpi the slop below
    // is 30 pixels.
    if (!tap || Time::Real() - tap->Ended > DoubleTapSeconds) return std::nullopt;
    if (Length(event.Position - tap->Position) > DoubleTapSlopInches * Screen::GetDpi()) return std::nullopt;
    return tap->SeriesBegan;
}

// A tap that follows taps on the same spot clicks nothing that they changed under it.
bool ChangedSinceTapsBegan(const Press& press) {
    if (!press.TapsBegan || !press.Pressed) return false;
    return std::ranges::any_of(state.changes, [&](const Change& change) {
        return change.Object && change.When >= *press.TapsBegan && press.Pressed->IsWithin(*change.Object);
    });
}

void BeginPress(const PointerEvent& event) {
    const Ref<SceneObject> draggable = event.Source.IsPrimary() ? FindHandling<DragHandler>(event.Hit) : nullptr;
    // Every handler under the finger that a drag might go to hears of it, and a finger that lands on a view still
    // coasting from a fling, or on a control within one, only stops it.
    std::vector<Ref<SceneObject>> draggables;
    for (Ref<SceneObject> object = draggable; object; object = FindHandling<DragHandler>(object->GetParent()))
        draggables.push_back(object);
    const bool stopsMovement = std::ranges::any_of(draggables, IsMoving);
    const Press press{event, stopsMovement ? nullptr : FindHandling<PressHandler>(event.Hit), draggable, false,
                      FindTapsBefore(event)};
    // Stored before any handler is called, so that one that ends or cancels presses finds this one
    // too.
    state.presses.push_back(std::make_shared<Press>(press));
    // A press outside the selected object clears the selection but selects nothing new; that takes
    // a call to SetSelectedObject.
    if (FindHandling<SelectHandler>(event.Hit) != state.selected) Select({}, &event);
    for (const Ref<SceneObject>& object : draggables) Send(object, &DragHandler::OnDragPossible);
    Send(press.Pressed, &PressHandler::OnPointerDown, event);
}

bool TakesDrag(const SceneObject& object, Vector2 moved) {
    // Every drag handler on the object must agree; components that handle no drags do not count
    // against it.
    return std::ranges::all_of(object.GetAllComponents(), [moved](const Ref<Component>& component) {
        const DragHandler* handler = AsHandler<DragHandler>(component);
        return !handler || handler->TakesDrag(moved);
    });
}

Ref<SceneObject> ChooseDragged(const Ref<SceneObject>& first, Vector2 moved) {
    for (Ref<SceneObject> object = first; object; object = FindHandling<DragHandler>(object->GetParent()))
        if (TakesDrag(*object, moved)) return object;
    // Nobody up the chain wanted the drag, so the nearest handler gets it after all.
    return first;
}

void MovePress(Press& press) {
    if (!press.Draggable) return;
    if (!press.IsDragging) {
        const Vector2 moved = press.Event.Position - press.Event.PressPosition;
        // At 200 dpi the threshold is 16 pixels; below it the press can still become a click.
        if (Length(moved) < DragThresholdInches * Screen::GetDpi()) return;
        press.IsDragging = true;
        press.Draggable = ChooseDragged(press.Draggable, moved);
        // A control inside a dragged view is released here and can no longer click. When the
        // pressed object is the dragged one, it stays pressed until the pointer goes up.
        if (press.Pressed != press.Draggable)
            Send(std::exchange(press.Pressed, {}), &PressHandler::OnPointerUp, press.Event);
        Send(press.Draggable, &DragHandler::OnBeginDrag, press.Event);
    }
    // The move that crosses the threshold sends OnDrag as well, straight after OnBeginDrag.
    Send(press.Draggable, &DragHandler::OnDrag, press.Event);
}

void EndPress(const std::shared_ptr<Press>& press, bool mayClick) {
    // Removed before any handler runs, so that a handler that ends all presses does not end this
    // one twice.
    std::erase(state.presses, press);
    Send(press->Pressed, &PressHandler::OnPointerUp, press->Event);
    // A drag is no tap: it leaves lastTap as it was and clicks nothing.
    if (press->IsDragging) return Send(press->Draggable, &DragHandler::OnEndDrag, press->Event);
    if (!mayClick) return;
    // A tap that is kept from clicking carries on the taps before it, so that a third is kept as the second was.
    const bool isKept = ChangedSinceTapsBegan(*press);
    const float now = Time::Real();
    // Recorded before the click is sent, so that a change the click makes is not dated before the
    // tap. Say a tap at 10.0 changes a panel. A second, ending at 10.2, is kept and stores 10.2
    // with a series begun at 10.0. A third pressed at 10.4 is near enough to 10.2, and is still
    // compared with 10.0, so it is kept too.
    state.lastTap = Tap{press->Event.Position, now, isKept ? *press->TapsBegan : now};
    // Sliding off the control before release prevents the click. For a cancelled press both sides
    // may be empty, and Send then does nothing.
    if (!isKept && FindHandling<PressHandler>(press->Event.Hit) == press->Pressed)
        Send(press->Pressed, &PressHandler::OnPointerClick, press->Event);
}

void HandlePointer(const PointerInput& input) {
    const Pointer& pointer = input.Source;
    const Ref<SceneObject> hit = Raycast(pointer.Position);
    Hover(pointer.IsTouch ? nullptr : hit);
    for (const std::shared_ptr<Press>& press : std::vector(state.presses)) {
        // Checked for each press, since a handler called for an earlier one may have switched the
        // system off and ended them all.
        if (!state.isEnabled || !pointer.MovesWith(press->Event.Source)) continue;
        press->Event.Position = pointer.Position;
        press->Event.Hit = hit;
        // Whatever is not a move ends the press of the same pointer, but only Up may click. A Down
        // for a pointer that still has a press thus ends the old one first.
        if (input.Phase == PointerPhase::Move)
            MovePress(*press);
        else if (pointer.IsSameAs(press->Event.Source))
            EndPress(press, input.Phase == PointerPhase::Up);
    }
    if (input.Phase == PointerPhase::Down) BeginPress({pointer, pointer.Position, pointer.Position, 0, hit});
}

void HandleWheel(float notches) {
    const Vector2 position = Input::GetMousePosition();
    const PointerEvent event{{false, 0, position}, position, position, notches, Raycast(position)};
    Send(FindHandling<WheelHandler>(event.Hit), &WheelHandler::OnWheel, event);
}

}  // namespace

bool IsEnabled() { return state.isEnabled; }

void SetEnabled(bool value) {
    state.isEnabled = value;
    if (value) return;
    // The list is taken out first, so handlers called meanwhile find no presses in the state.
    for (const std::shared_ptr<Press>& press : std::exchange(state.presses, {})) EndPress(press, false);
    Hover({});
}

Ref<SceneObject> GetSelectedObject() { return state.selected; }
void SetSelectedObject(Ref<SceneObject> object) { Select(object, nullptr); }

void CancelPressesWithin(const SceneObject& object) {
    const float now = Time::Real();
    // Drops entries whose object is gone, those older than a second and the previous one for this
    // object, which keeps the list short and free of duplicates.
    std::erase_if(state.changes, [&](const Change& change) {
        return !change.Object || now - change.When > ChangesKeptSeconds || change.Object == Ref<SceneObject>(object);
    });
    state.changes.push_back({Ref<SceneObject>(object), now});
    // The press stays in the list with Pressed emptied, which lets its drag continue while its
    // release has nothing to click.
    for (const std::shared_ptr<Press>& press : std::vector(state.presses))
        if (press->Pressed && press->Pressed->IsWithin(object))
            Send(std::exchange(press->Pressed, {}), &PressHandler::OnPointerUp, press->Event);
}

Ref<SceneObject> Raycast(Vector2 pixel) {
    const std::vector<Ref<Canvas>> canvases = Canvas::GetVisible();
    Ref<SceneObject> hit;
    // Canvases are tried from last to first until one is hit. Within a canvas each match replaces
    // the one before, so the last in the walk wins.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !hit; ++canvas) {
        if (WidgetRect::Of(**canvas).GetRootCanvas()->Space == CanvasSpace::World) continue;
        WalkCanvas(**canvas, [&](const PlacedWidget& widget) {
            if (widget.TakesRaycasts && widget.Contains(pixel) && IsRaycastTarget(*widget.Object)) hit = widget.Object;
        });
    }
    return hit;
}

bool IsPointerOverWidget() { return static_cast<bool>(Raycast(Input::GetMousePosition())); }

void Update() {
    for (const InputEvent& event : Input::GetEvents()) {
        // Asked before each event, since a handler may switch the system off midway; the remaining
        // events are then dropped.
        if (!state.isEnabled) return;
        if (const auto* pointer = std::get_if<PointerInput>(&event)) HandlePointer(*pointer);
        if (const auto* wheel = std::get_if<WheelInput>(&event)) HandleWheel(wheel->Notches);
    }
}

// Forgets presses, hover and selection without telling their handlers, and switches the system on
// again.
void Reset() { state = {}; }

}  // namespace EventSystem

DESCRIBE(PointerArea) { schema.Fields(FIELD(OnClick), FIELD(OnPress), FIELD(OnRelease), FIELD(OnScroll)); }

void PointerArea::OnPointerDown(const PointerEvent& event) {
    // Set before the actions and subscribers run, so that they already see the new state.
    isPressed = true;
    OnPress.Invoke(*this);
    Pressed(event);
}

void PointerArea::OnPointerUp(const PointerEvent& event) {
    isPressed = false;
    OnRelease.Invoke(*this);
    Released(event);
}

void PointerArea::OnPointerClick(const PointerEvent& event) {
    OnClick.Invoke(*this);
    Clicked(event);
}

void PointerArea::OnWheel(const PointerEvent& event) {
    OnScroll.Invoke(*this, event.Wheel);
    Scrolled(event);
}
