/*
 * Feeds each frame's pointer events to the living recognizers and turns them into gesture states.
 * Handle keeps the positions current and passes presses to Track and releases to Lift, while
 * EndFrame judges the frame's movement once. The subclasses measure from a baseline taken in
 * OnTouchAdded and answer with a state, which SetState reports to subscribers.
 */
#include "Platform/Input/Gestures.h"

#include <algorithm>

#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/EventSystem.h"

namespace {

// Never destroyed, since recognizers may outlive the statics.
std::vector<Ref<GestureRecognizer>>& GetRecognizers() {
    static auto& recognizers = *new std::vector<Ref<GestureRecognizer>>;
    return recognizers;
}

template <class Visit>
void ForEachRecognizer(Visit visit) {
    // Walks a copy, because a visit may create or destroy recognizers and so change the list.
    // Those destroyed meanwhile are skipped as empty references.
    for (const Ref<GestureRecognizer>& recognizer : std::vector(GetRecognizers())) {
        try {
            if (recognizer) visit(*recognizer);
        } catch (const std::exception& error) {
            Log::Error("Gesture: {0}", error);
        }
    }
}

}  // namespace

GestureRecognizer::GestureRecognizer() { GetRecognizers().push_back(this); }
GestureRecognizer::~GestureRecognizer() { std::erase(GetRecognizers(), this); }

Vector2 GestureRecognizer::GetFocus() const {
    Vector2 focus;
    for (const Pointer& touch : touches) focus += touch.Position / static_cast<float>(touches.size());
    return focus;
}

void GestureRecognizer::Handle(const PointerInput& input) {
    if (input.Phase == PointerPhase::Down) return Track(input.Source);
    for (Pointer& pointer : down)
        if (input.Source.MovesWith(pointer)) pointer.Position = input.Source.Position;
    for (Pointer& touch : touches) {
        if (!input.Source.MovesWith(touch)) continue;
        touch.Position = input.Source.Position;
        hasMoved = true;
    }
    // Lifting comes after the position update, so OnTouchLifted judges the place where the finger
    // left the screen.
    if (input.Phase == PointerPhase::Up) Lift(input.Source);
}

void GestureRecognizer::EndFrame() {
    // Several moves in a frame make one call. The flag is cleared even when no touches are left,
    // so it can't leak into a later gesture.
    if (std::exchange(hasMoved, false) && !touches.empty()) SetState(OnTouchesMoved());
}

void GestureRecognizer::Reset() {
    state = GestureState::Possible;
    touches.clear();
}

GestureState GestureRecognizer::OnTouchLifted() { return IsInProgress() ? GestureState::Ended : GestureState::Failed; }

void GestureRecognizer::Track(const Pointer& pointer) {
    if (StartArea != Ref<SceneObject>() && EventSystem::Raycast(pointer.Position) != StartArea) return;
    // A second press without a release in between replaces the old entry, so that one finger is
    // never counted twice.
    std::erase_if(down, [&](const Pointer& other) { return other.IsSameAs(pointer); });
    down.push_back(pointer);
    // One finger too many makes it some other gesture. Otherwise a finger that stayed down from a gesture that ended
    // takes part again: a pinch whose one finger is lifted and put back goes on as a pinch, not as a pan or a tap.
    if (static_cast<int>(down.size()) > MaximumTouches) {
        // The qualified call skips the overrides: a tap, which is never in progress, fails here
        // instead of ending as a success, while a pan that has begun ends.
        if (!touches.empty()) SetState(GestureRecognizer::OnTouchLifted());
        return;
    }
    touches = down;
    OnTouchAdded();
}

void GestureRecognizer::Lift(const Pointer& pointer) {
    const auto same = [&](const Pointer& other) { return other.IsSameAs(pointer); };
    std::erase_if(down, same);
    // One tracked finger lifted finishes the whole gesture. It is still in touches at this point,
    // so GetFocus includes it.
    if (std::ranges::any_of(touches, same)) return SetState(OnTouchLifted());
    // With a maximum of one, a second finger ends a pan and empties touches. When either finger
    // lifts, one is left in down and the pan starts afresh under it.
    if (touches.empty() && !down.empty() && std::ssize(down) <= MaximumTouches && TakesOverFingersLeft()) {
        touches = down;
        OnTouchAdded();
    }
}

void GestureRecognizer::SetState(GestureState value) {
    // Possible means that there is nothing to report, so subscribers aren't called.
    if (value == GestureState::Possible) return;
    state = value;
    const Ref<GestureRecognizer> self = this;  // a subscriber may destroy it
    StateUpdated(*this);
    // Subscribers see Ended or Failed with the touches still in place; only then is the recognizer
    // made ready for the next gesture.
    if (self && !IsInProgress()) Reset();
}

void TapGestureRecognizer::OnTouchAdded() {
    start = GetFocus();
    startTime = Time::Real();
}

GestureState TapGestureRecognizer::OnTouchesMoved() {
    return HasStrayed() ? GestureState::Failed : GestureState::Possible;
}

GestureState TapGestureRecognizer::OnTouchLifted() {
    return HasStrayed() || Time::Real() - startTime > ThresholdSeconds ? GestureState::Failed : GestureState::Ended;
}

bool TapGestureRecognizer::HasStrayed() const {
    // At 160 dots per inch the default threshold of 0.15 is 24 pixels.
    return Gestures::PixelsToUnits(Distance(start, GetFocus())) > ThresholdUnits;
}

void PanGestureRecognizer::OnTouchAdded() {
    previous = GetFocus();
    velocity = {};
}

GestureState PanGestureRecognizer::OnTouchesMoved() {
    const Vector2 moved = GetFocus() - previous;
    // The baseline stays put until the threshold is reached, so slow movement adds up: at 100 dots
    // per inch, two steps of 10 pixels begin a pan that needs 15.
    if (!IsInProgress() && Gestures::PixelsToUnits(Length(moved)) < ThresholdUnits) return GestureState::Possible;
    previous = GetFocus();
    if (!IsInProgress()) return GestureState::Began;
    velocity = Time::RealDelta() > 0 ? moved / Time::RealDelta() : Vector2();
    return GestureState::Executing;
}

Vector2 PinchGestureRecognizer::GetSpan() const {
    return glm::abs(GetTrackedTouches().back().Position - GetTrackedTouches().front().Position) *
           Gestures::PixelsToUnits(1);
}

void PinchGestureRecognizer::OnTouchAdded() {
    previousSpan = GetSpan();
    distanceDelta = 0;
    axisDistanceDelta = {};
}

GestureState PinchGestureRecognizer::OnTouchesMoved() {
    const Vector2 span = GetSpan();
    // Must be computed before previousSpan is replaced below. A span going from (3, 4) to (6, 8)
    // gives a spread of 5 and an axis spread of (3, 4); closing fingers give negative values.
    const float spread = Length(span) - Length(previousSpan);
    if (!IsInProgress() && std::abs(spread) <= ThresholdUnits) return GestureState::Possible;
    const Vector2 axisSpread = span - std::exchange(previousSpan, span);
    if (!IsInProgress()) return GestureState::Began;
    distanceDelta = spread * ZoomSpeed;
    axisDistanceDelta = axisSpread * ZoomSpeed;
    return GestureState::Executing;
}

namespace Gestures {

float PixelsToUnits(float pixels) { return pixels / Screen::GetDpi(); }

void Update() {
    if (Input::GetEvents().empty()) return;
    ForEachRecognizer([](GestureRecognizer& recognizer) {
        // A subscriber may destroy the recognizer during any event, so this is checked before each
        // further use.
        const Ref<GestureRecognizer> alive = recognizer;
        for (const InputEvent& event : Input::GetEvents())
            if (const auto* pointer = std::get_if<PointerInput>(&event); pointer && alive) recognizer.Handle(*pointer);
        if (alive) recognizer.EndFrame();
    });
}

void ResetAll() {
    ForEachRecognizer([](GestureRecognizer& recognizer) { recognizer.Reset(); });
}

}  // namespace Gestures
