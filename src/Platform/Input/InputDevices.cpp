/*
 * Drains the SDL event queue and translates what it finds into the game's own input events. Poll
 * starts the devices on its first call with a window, then hands each event to Translate, which
 * picks a helper to convert key codes, button numbers and coordinates. The results go to
 * Input::Post, so they take effect at the next Input::BeginFrame.
 */
#include "Platform/Input/InputDevices.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "Platform/Input/Input.h"
#include "Platform/Rendering/Window.h"

namespace {

// Keys whose SDL codes lie outside the character range. Keypad Enter counts as Return, and
// Android's back button as Escape.
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_UP, Key::UpArrow},        {SDLK_DOWN, Key::DownArrow},     {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},  {SDLK_HOME, Key::Home},          {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},     {SDLK_PAGEDOWN, Key::PageDown},  {SDLK_INSERT, Key::Insert},
    {SDLK_PAUSE, Key::Pause},       {SDLK_LSHIFT, Key::LeftShift},   {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl}, {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},     {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_ENTER, Key::Return},   {SDLK_AC_BACK, Key::Escape},
};

std::optional<Key> ToKey(SDL_Keycode code) {
    // Up to Delete, SDL's codes are character codes and equal the Key values, with letters in
    // lower case. Zero is SDL's unknown key and is left out.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    // Both sets of function keys are consecutive, so F5 becomes F1 plus 4.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(ValueOf(Key::F1) + code - SDLK_F1);
    for (const auto& [named, key] : NamedKeys)
        if (named == code) return key;
    return std::nullopt;
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // Repeats are ignored, or holding the key would keep flipping the mode.
    if (isDown && !event.repeat && event.keysym.sym == SDLK_F11)
        Screen::SetFullScreenMode(Screen::IsFullScreen() ? FullScreenMode::Windowed : FullScreenMode::FullScreenWindow);
    if (const std::optional<Key> key = ToKey(event.keysym.sym)) Input::Post(KeyInput{*key, isDown});
}

void PostMouse(PointerPhase phase, int sdlButton, Vector2 position) {
    // SDL numbers left, middle and right as 1, 2 and 3; the extra side buttons above that are
    // dropped.
    if (sdlButton > SDL_BUTTON_RIGHT) return;
    // The numbering differs from MouseButton: SDL's 3 becomes 1 for the right button, while the
    // middle one is 2 in both.
    const MouseButton button = sdlButton == SDL_BUTTON_RIGHT    ? MouseButton::Right
                               : sdlButton == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                : MouseButton::Left;
    Input::Post(PointerInput{phase, {false, ValueOf(button), position}});
}

void PostFinger(PointerPhase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    // SDL gives finger positions as fractions of the window with y down. On a screen of 2000 by
    // 1000, (0.5, 0.25) becomes (1000, 750).
    const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::GetSize();
    Input::Post(PointerInput{phase, {true, static_cast<int>(event.fingerId), position}});
}

// The sensor reports the reaction to gravity in the device's upright frame; the game is held on its side.
void PostTilt(const SDL_SensorEvent& event) {
    const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
    // The signs turn the reaction into the pull of gravity, and the division turns metres per
    // second squared into g. A device lying face up reports about 9.8 on its third axis, which
    // gives (0, 0, -1).
    Input::Post(TiltInput{Vector3(side * event.data[1], -side * event.data[0], -event.data[2]) / SDL_STANDARD_GRAVITY});
}

void StartDevices() {
    // Keeps SDL from making mouse events out of touches and the reverse. Input already treats
    // fingers as the left button, so a tap would otherwise arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    // Without sensors the game simply gets no tilt events.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) return;
}

void Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextInput{event.text.text});
        // Motion belongs to no button; the left one is passed to get through PostMouse, and
        // Pointer::MovesWith ignores the number for a mouse.
        case SDL_MOUSEMOTION:
            return PostMouse(PointerPhase::Move, SDL_BUTTON_LEFT, window.ToScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return PostMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                             event.button.button, window.ToScreenPoint(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return Input::Post(WheelInput{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION: return PostFinger(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP: return PostFinger(PointerPhase::Up, event.tfinger);
        case SDL_SENSORUPDATE: return PostTilt(event.sensor);
        default: return;
    }
}

}  // namespace

// SDL returns its unknown key, zero, for a name it doesn't know, and ToKey turns that into an
// empty result.
std::optional<Key> FindKey(const std::string& name) { return ToKey(SDL_GetKeyFromName(name.c_str())); }

namespace InputDevices {

bool Poll() {
    const Window* window = Window::GetCurrent();
    // Having no window doesn't count as the player closing it, so the caller carries on.
    if (!window) return true;
    // A static initializer runs once, so the devices start on the first call that finds a window.
    [[maybe_unused]] static const bool isStarted = (StartDevices(), true);
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit event, so that the rest of the queue is still posted.
        if (event.type == SDL_QUIT) isOpen = false;
        Translate(event, *window);
    }
    return isOpen;
}

void SetTextEntryActive(bool isActive) {
    if (Window::GetCurrent()) isActive ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string GetClipboardText() {
    // SDL allocates this text, so it must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace InputDevices
