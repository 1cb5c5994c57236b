/*
 * Plays the game by posting input events, stepping the application in frames of fixed length and
 * reading the widgets on the screen. Actions post their events and let frames run through Step,
 * while searches poll a condition through WaitUntil and throw DriveError once the patience is
 * spent. Callers' points count from the top, whereas widget bounds and posted pointers count from
 * the bottom, so FlipY stands at each crossing between the two. The random play at the end is
 * built from the same public actions.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "Engine/SaveGame/EngineIO.h"
#include "Math/Random.h"
#include "Platform/Application.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Selectable.h"
#include "drive/VisibleWidgets.h"

namespace {

constexpr float SettleSeconds = 0.25f;  // longer than a screen's fade
constexpr float SearchInterval = 0.1f;

// Escape stands twice among the 17, so it is drawn twice as often as another key.
constexpr Key MonkeyKeys[] = {Key::Escape, Key::Escape, Key::Return, Key::Space, Key::Tab,  Key::W,
                              Key::A,      Key::S,      Key::D,      Key::P,     Key::O,    Key::L,
                              Key::M,      Key::V,      Key::Period, Key::Comma, Key::Pause};
// Among them are a negative number, one past 32 bits, a placeholder in the form that Format fills,
// markup and letters beyond ASCII.
constexpr const char* MonkeyTexts[] = {"7", "-1", "250", "99999999999", "Aurora", "a/b {0} <b>", "Ärger ☃"};

// Between a screenshot's coordinates and the screen's, either way.
Vector2 FlipY(Vector2 point) { return {point.x, Screen::GetSize().y - point.y}; }

Vector2 RandomPointIn(const Rect& area, RandomGenerator& random) {
    // Drawn in statements of their own, as the order in which a call's arguments are evaluated is
    // not fixed: a seed must give x first and then y.
    const float x = random.NextFloat();
    const float y = random.NextFloat();
    return FlipY(area.GetMin() + area.GetSize() * Vector2(x, y));
}

}  // namespace

// The screen is described while the error is built, so the message shows it as it was at the
// failure. The play script cuts the message at ". On the screen:", so that wording must stay the
// same in both places.
DriveError::DriveError(const std::string& problem)
    : std::runtime_error(problem + ". On the screen:\n" + DescribeScreen()) {}

void Driver::UseTouch(bool value) {
    usesTouch = value;
    Input::SetMobileDevice(value);
}

// A save is written on a thread of its own, by the clock, while the frames run on. Were the frames let run beside it,
// how many of them passed before it ended would follow the disk and the load of the machine, and with them every
// step of a script that waits or gives up after it: the same script would play a different game from run to run. The
// driver lets each save end before the next frame, as an instant disk would, so that a script plays one game.
void Driver::Step() {
    application.Step(FrameSeconds);
    EngineIO::WaitForSaves();
}
void Driver::Settle() { Wait(SettleSeconds); }

void Driver::Wait(float seconds) {
    // With frames of 1/60 s, 0.25 s makes 15 frames and 0.1 s makes 6. Less than half a frame
    // rounds to none, and then nothing is stepped.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition) { return WaitUntil(condition, patience); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before any frame runs and once more after the last wait, so a
    // timeout of 0 still tests it once. Time goes by whole intervals: a timeout of 0.25 tests at
    // 0, 0.1, 0.2 and 0.3 s, then gives up. It is the game's time, not the wall clock's.
    for (float waited = 0; !condition(); waited += SearchInterval) {
        if (waited >= timeout) return false;
        Wait(SearchInterval);
    }
    return true;
}

Vector2 Driver::Locate(const std::string& name) {
    Vector2 point;
    const auto isFound = [&] {
        std::vector<VisibleWidget> widgets = FindVisibleWidgets(name);
        // The scope narrows the matches only if one of them lies within it. If those inside are
        // all covered, the search waits for them rather than take one outside.
        if (scope &&
            std::ranges::any_of(widgets, [&](const VisibleWidget& widget) { return widget.Object->IsWithin(*scope); }))
            std::erase_if(widgets, [&](const VisibleWidget& widget) { return !widget.Object->IsWithin(*scope); });
        // Of a control and a mere text, such as a title, the control is meant.
        auto usable = std::ranges::find_if(widgets, [](const VisibleWidget& widget) {
            return widget.Object->GetComponentInParent<Selectable>() && widget.IsUsable();
        });
        if (usable == widgets.end()) usable = std::ranges::find_if(widgets, &VisibleWidget::IsUsable);
        // When no match is usable, RevealWidget is called and the next round looks again, so this
        // condition acts on the game as well as reading it.
        if (usable != widgets.end())
            point = FlipY(usable->Bounds.GetCentre());
        else
            RevealWidget(name);
        // A usable widget is not enough while the event system is disabled; the search goes on,
        // and the point is worked out afresh each round.
        return usable != widgets.end() && EventSystem::IsEnabled();
    };
    if (WaitUntil(isFound)) return point;
    // The widgets are looked up once more to word the failure. A usable widget under a disabled
    // event system is also reported as "covered or disabled".
    throw DriveError(
        Format("\"{0}\" is {1}", name, FindVisibleWidgets(name).empty() ? "not visible" : "covered or disabled"));
}

void Driver::Post(PointerPhase phase, Vector2 point, int id) const {
    Input::Post(PointerInput{phase, {usesTouch, id, FlipY(point)}});
}

void Driver::Hold(Vector2 point, float seconds, MouseButton button) {
    Post(PointerPhase::Down, point, ValueOf(button));
    // A tap asks for 0 seconds and gets two frames, so that press and release never fall into the
    // same frame.
    Wait(std::max(seconds, 2 * FrameSeconds));
    Post(PointerPhase::Up, point, ValueOf(button));
    Settle();
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Post(PointerPhase::Down, from);
    Step();
    // At least one move, which also keeps the division below from being by zero. At 0.25 s there
    // are 15: the first goes 1/15 of the way and the last lands on the end point exactly.
    const int frames = std::max(1, RoundToInt(seconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Post(PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Post(PointerPhase::Up, to);
    Settle();
}

void Driver::Pinch(Vector2 centre, float fromSpan, float toSpan) {
    constexpr int Frames = 15;
    // The fingers lie one above the other, each half the span from the centre: a span of 100 puts
    // them 50 pixels either way. They are posted as touches whatever UseTouch says, with an id
    // each, and both before the step, so that one frame sees them together.
    const auto postFingers = [&](PointerPhase phase, float span) {
        Input::Post(PointerInput{phase, {true, 0, FlipY(centre) - Vector2(0, span / 2)}});
        Input::Post(PointerInput{phase, {true, 1, FlipY(centre) + Vector2(0, span / 2)}});
        Step();
    };
    postFingers(PointerPhase::Down, fromSpan);
    for (int frame = 1; frame <= Frames; ++frame)
        postFingers(PointerPhase::Move, Lerp(fromSpan, toSpan, static_cast<float>(frame) / Frames));
    postFingers(PointerPhase::Up, toSpan);
    Settle();
}

void Driver::Wheel(Vector2 point, float notches) {
    // The wheel event carries no position, so the mouse has to be brought to the point first.
    Input::Post(PointerInput{PointerPhase::Move, {false, 0, FlipY(point)}});
    Input::Post(WheelInput{notches});
    Settle();
}

void Driver::HoldKey(Key key, float seconds) {
    Input::Post(KeyInput{key, true});
    // PressKey asks for 0 seconds; one frame at least must pass between key down and key up.
    Wait(std::max(seconds, FrameSeconds));
    Input::Post(KeyInput{key, false});
    Settle();
}

// A real keyboard sends the key along with its character.
void Driver::Type(const std::string& text) {
    // Goes by code points rather than bytes, so that a letter such as "Ä" is typed whole, one
    // character to a frame.
    for (const char32_t character : Strings::Decode(text)) {
        const std::string typed = Strings::Encode({&character, 1});
        const Key key = FindKey(typed).value_or(Key::None);
        Input::Post(KeyInput{key, true});
        Input::Post(TextInput{typed});
        Input::Post(KeyInput{key, false});
        Step();
    }
    Settle();
}

bool Driver::IsVisible(const std::string& text) {
    // Covered and disabled widgets count too, unlike in Locate, and nothing is waited for.
    return std::ranges::any_of(ListVisibleWidgets(), [&](const VisibleWidget& widget) {
        return Strings::ContainsIgnoreCase(widget.Text, text);
    });
}

void Driver::Expect(const std::string& text) {
    if (!WaitUntil([&] { return IsVisible(text); })) throw DriveError(Format("\"{0}\" is not visible", text));
}

void Driver::ExpectWithin(const std::string& text, const std::string& objectName) {
    const auto isWithin = [&](Ref<SceneObject> object) {
        // Begins with the widget's own object, so the name may be its own or that of any ancestor,
        // matched exactly.
        for (; object; object = object->GetParent())
            if (object->GetName() == objectName) return true;
        return false;
    };
    const auto isShown = [&] {
        return std::ranges::any_of(ListVisibleWidgets(), [&](const VisibleWidget& widget) {
            return Strings::ContainsIgnoreCase(widget.Text, text) && isWithin(widget.Object);
        });
    };
    if (!WaitUntil(isShown)) throw DriveError(Format("\"{0}\" is not visible in \"{1}\"", text, objectName));
}

void Driver::ExpectGone(const std::string& text) {
    // Passes at once if the text is not there yet, so a text still to come has to be expected
    // first.
    if (!WaitUntil([&] { return !IsVisible(text); })) throw DriveError(Format("\"{0}\" is still visible", text));
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // Capturing needs a window, so one is opened at the screen's size if there is none; later
    // screenshots find it open.
    if (!Window::GetCurrent()) application.OpenWindow({"Veltrane", Screen::GetWidth(), Screen::GetHeight(), true});
    application.Draw();
    Window::GetCurrent()->Capture().WritePng(file);
}

void Driver::Monkey(int seed, int actions) {
    // One generator serves all the actions, so each depends on the draws before it.
    RandomGenerator random(seed);
    for (int action = 0; action < actions; ++action) ActAtRandom(random);
}

void Driver::ActAtRandom(RandomGenerator& random) {
    std::vector<VisibleWidget> controls = ListVisibleWidgets();
    std::erase_if(controls, [](const VisibleWidget& widget) { return !widget.IsControl() || !widget.IsUsable(); });
    const Rect screen = Rect::FromCorners({}, Screen::GetSize());
    // With no usable control the whole screen serves, and no index is drawn from an empty list.
    const Rect area = controls.empty() ? screen : controls[random.Next(static_cast<int>(controls.size()))].Bounds;
    const Vector2 point = RandomPointIn(area, random);
    const Vector2 anywhere = RandomPointIn(screen, random);
    const Ref<SceneObject> selected = EventSystem::GetSelectedObject();
    const int percent = random.Next(100);

    // With an input field selected, half of the actions type; the other half go on below with a
    // percent of 50 or more.
    if (selected && selected->GetComponent<InputField>() && percent < 50)
        return Type(MonkeyTexts[random.Next(std::size(MonkeyTexts))]);
    // The bounds add up: without a selected field, 70 in 100 tap a control, 6 tap anywhere, 8
    // drag, 2 hold, 3 pinch or turn the wheel, and the remaining 11 press a key.
    if (percent < 70) return Tap(point);
    if (percent < 76) return Tap(anywhere, usesTouch ? MouseButton::Left : MouseButton::Right);
    if (percent < 84) return Drag(point, anywhere);
    if (percent < 86) return Hold(point, 1.5f);
    if (percent < 89)
        return usesTouch ? Pinch(anywhere, 100, random.NextFloat(20, 300)) : Wheel(point, random.NextFloat(-4, 4));
    PressKey(MonkeyKeys[random.Next(std::size(MonkeyKeys))]);
}
