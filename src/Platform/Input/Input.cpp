/*
 * Holds the state of all input devices for the present frame in one static object that the query
 * functions read. Post only queues an event. BeginFrame makes the queue the current event list,
 * clears what lasted one frame and applies the events in order, so every reader within a frame
 * sees the same state.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace Input {
namespace {

// A set of switches, with the edges of the present frame.
template <class Code, std::size_t Count>
struct Switches {
    // A press and release within one frame leave both edges set and held clear, so a quick stroke
    // isn't lost.
    std::bitset<Count> held, pressed, released;

    static std::size_t Index(Code code) { return static_cast<std::size_t>(code); }

    void Set(Code code, bool isDown) {
        // Repeated key-down events stop here and make no new press edge.
        if (held[Index(code)] == isDown) return;
        held[Index(code)] = isDown;
        (isDown ? pressed : released).set(Index(code));
    }

    void ClearEdges() {
        pressed.reset();
        released.reset();
    }
};

struct Devices {
    // Key values serve directly as bit indices, so the size must follow the last enumerator, F12.
    Switches<Key, static_cast<std::size_t>(Key::F12) + 1> keys;
    Switches<MouseButton, 3> buttons;
    Vector2 mousePosition;
    float wheel = 0;
    Vector3 acceleration;
    std::vector<Pointer> touches;
    std::vector<InputEvent> events, queued;
#ifdef __ANDROID__
    bool isMobile = true;
#else
    bool isMobile = false;
#endif

    void Apply(const KeyInput& input) { keys.Set(input.Code, input.IsDown); }
    // Text leaves no state behind; readers take it from GetEvents.
    void Apply(const TextInput&) {}
    // Notches add up over the frame, whereas a tilt reading replaces the last one and stays until
    // the next.
    void Apply(const WheelInput& input) { wheel += input.Notches; }
    void Apply(const TiltInput& input) { acceleration = input.Acceleration; }

    void Apply(const PointerInput& input) {
        if (input.Source.IsTouch) return ApplyTouch(input);
        mousePosition = input.Source.Position;
        // A move carries a button number too, but must not press or release that button.
        if (input.Phase != PointerPhase::Move)
            buttons.Set(static_cast<MouseButton>(input.Source.Id), input.Phase == PointerPhase::Down);
    }

    void ApplyTouch(const PointerInput& input) {
        auto touch = std::ranges::find(touches, input.Source.Id, &Pointer::Id);
        if (touch == touches.end()) {
            // A finger enters the list only by a press, so moves and lifts of an unknown finger
            // are dropped, as after a Reset.
            if (input.Phase != PointerPhase::Down) return;
            touch = touches.insert(touch, input.Source);
        }
        *touch = input.Source;
        // Read before the erase, so the last finger's final position is kept and the list can't be
        // empty.
        mousePosition = touches.front().Position;
        if (input.Phase == PointerPhase::Up) touches.erase(touch);
        // The left button stays held until the last finger lifts, so a second finger makes no new
        // press.
        buttons.Set(MouseButton::Left, !touches.empty());
    }
};

Devices devices;

}  // namespace

bool IsKeyHeld(Key key) { return devices.keys.held[devices.keys.Index(key)]; }
bool WasKeyPressed(Key key) { return devices.keys.pressed[devices.keys.Index(key)]; }
bool WasAnyKeyPressed() { return devices.keys.pressed.any(); }
bool IsControlHeld() { return IsKeyHeld(Key::LeftControl) || IsKeyHeld(Key::RightControl); }
bool IsShiftHeld() { return IsKeyHeld(Key::LeftShift) || IsKeyHeld(Key::RightShift); }
// Only the press edge goes: the key still counts as held, and its event stays in GetEvents.
void ConsumeKey(Key key) { devices.keys.pressed.reset(devices.keys.Index(key)); }

bool IsMouseButtonHeld(MouseButton button) { return devices.buttons.held[devices.buttons.Index(button)]; }
bool WasMouseButtonPressed(MouseButton button) { return devices.buttons.pressed[devices.buttons.Index(button)]; }
bool WasMouseButtonReleased(MouseButton button) { return devices.buttons.released[devices.buttons.Index(button)]; }
Vector2 GetMousePosition() { return devices.mousePosition; }
float GetWheelDelta() { return devices.wheel; }

int GetTouchCount() { return static_cast<int>(devices.touches.size()); }
Vector3 GetAcceleration() { return devices.acceleration; }

bool IsMobileDevice() { return devices.isMobile; }
void SetMobileDevice(bool isMobile) { devices.isMobile = isMobile; }

const std::vector<InputEvent>& GetEvents() { return devices.events; }

void Post(InputEvent event) { devices.queued.push_back(std::move(event)); }

void BeginFrame() {
    // The edges must be cleared before the new events are applied, or this frame's presses would
    // be wiped out.
    devices.keys.ClearEdges();
    devices.buttons.ClearEdges();
    devices.wheel = 0;
    devices.events = std::exchange(devices.queued, {});
    for (const InputEvent& event : devices.events) std::visit([](const auto& input) { devices.Apply(input); }, event);
}

// Also discards queued events and returns the mobile flag to the platform's default.
void Reset() { devices = {}; }

}  // namespace Input
