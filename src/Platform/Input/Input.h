#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Math/Vector.h"
#include "Platform/Input/Key.h"

// Mouse buttons, numbered as the window system numbers them.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
enum class PointerPhase { Down, Move, Up };

// A finger, or the mouse with one of its buttons. Positions are pixels from the bottom-left corner of the screen.
struct Pointer {
    bool IsTouch = false;
    int Id = 0;  // the finger's number, or the MouseButton's value
    Vector2 Position;

    bool IsSameAs(const Pointer& other) const { return IsTouch == other.IsTouch && Id == other.Id; }
    bool IsPrimary() const { return IsTouch || Id == 0; }
    // A moving mouse takes all its buttons along.
    bool MovesWith(const Pointer& other) const { return IsTouch ? IsSameAs(other) : !other.IsTouch; }
};

struct PointerInput {
    PointerPhase Phase = PointerPhase::Move;
    Pointer Source;
};
struct KeyInput {
    Key Code = Key::None;
    bool IsDown = true;  // sent again while a held key repeats
};
struct TextInput {
    std::string Text;
};
struct WheelInput {
    float Notches = 0;  // positive away from the player
};
struct TiltInput {
    Vector3 Acceleration;
};
using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput, TiltInput>;

// The keyboard, mouse, touch screen and tilt sensor as they stand in this frame.
namespace Input {

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasAnyKeyPressed();
bool IsControlHeld();
bool IsShiftHeld();
// Hides this frame's press from later readers, so that one stroke has one effect.
void ConsumeKey(Key key);

// The first finger also counts as the left button and moves the mouse position.
bool IsMouseButtonHeld(MouseButton button);
bool WasMouseButtonPressed(MouseButton button);
bool WasMouseButtonReleased(MouseButton button);
Vector2 GetMousePosition();
float GetWheelDelta();  // notches

int GetTouchCount();
Vector3 GetAcceleration();  // in g; zero without a sensor

bool IsMobileDevice();
void SetMobileDevice(bool isMobile);

// Everything that arrived for this frame, in order.
const std::vector<InputEvent>& GetEvents();

// Queues an event for the next frame.
void Post(InputEvent event);
void BeginFrame();
void Reset();

}  // namespace Input
