#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "Platform/Input/Input.h"
#include "Platform/Scene/SceneObject.h"

class Application;
class RandomGenerator;
struct VisibleWidget;

// Something that the driver was asked to do cannot be done. The message ends with what is on the screen.
class DriveError : public std::runtime_error {
public:
    explicit DriveError(const std::string& problem);
};

// Plays the running game as a player would, through input events, on a stepped clock. Points are pixels from the
// top-left corner, as in a screenshot. Every action lets the interface settle before it returns, and those that look
// for something wait a while for it to appear.
class Driver {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    explicit Driver(Application& running) : application(running) {}

    void UseTouch(bool value);  // as on a phone, instead of the mouse

    // How long a search waits for what it looks for before it fails.
    void SetPatience(float seconds) { patience = seconds; }
    float GetPatience() const { return patience; }

    // Names are looked for first within this object, then everywhere.
    void SetScope(Ref<SceneObject> object) { scope = std::move(object); }
    const Ref<SceneObject>& GetScope() const { return scope; }

    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition);  // for as long as the patience lasts
    bool WaitUntil(const std::function<bool()>& condition, float timeout);

    // A name is a visible text, or the end of an object's path. The widget must be uncovered and enabled.
    Vector2 Locate(const std::string& name);
    void Tap(const std::convertible_to<std::string> auto& name) { Tap(Locate(name)); }
    void Tap(Vector2 point, MouseButton button = MouseButton::Left) { Hold(point, 0, button); }
    void Hold(Vector2 point, float seconds, MouseButton button = MouseButton::Left);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.25f);  // lets go while still moving
    void Pinch(Vector2 centre, float fromSpan, float toSpan);
    void Wheel(Vector2 point, float notches);

    void PressKey(Key key) { HoldKey(key, 0); }
    void HoldKey(Key key, float seconds);
    void Type(const std::string& text);

    static bool IsVisible(const std::string& text);  // as a part of some label, in any case
    void Expect(const std::string& text);
    void ExpectWithin(const std::string& text, const std::string& objectName);  // in that object or its children
    void ExpectGone(const std::string& text);
    void Screenshot(const std::filesystem::path& file);

    // Uses whatever is on the screen, at random.
    void Monkey(int seed, int actions);

private:
    void Step();
    void Settle();
    void Post(PointerPhase phase, Vector2 point, int id = 0) const;
    void ActAtRandom(RandomGenerator& random);

    Application& application;
    bool usesTouch = false;
    float patience = 10;
    Ref<SceneObject> scope;
};
