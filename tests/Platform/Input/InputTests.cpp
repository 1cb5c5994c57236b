/*
 * Feeds keys and pointers to the application, through the driver or by posting raw events, and
 * checks what the input state and the gesture recognizers make of them. Posted events take effect
 * when a frame is stepped, so what is posted between two steps belongs to one frame. Recognizers
 * report through StateUpdated, and most tests count the states reached there. Those counts run on
 * through a test, so later expectations include earlier gestures.
 */
#include "Platform/Input/Gestures.h"
#include "Support/SceneTest.h"
#include "UI/Controls/WidgetExtensions.h"
#include "drive/Driver.h"

namespace {

class InputTest : public SceneTest {
protected:
    // Counts the times that the gesture reaches a state.
    static std::shared_ptr<int> Count(GestureRecognizer& gesture, GestureState state) {
        // The handler shares ownership of the counter, so it stays valid whichever of the
        // recognizer and the test lets go first.
        const auto count = std::make_shared<int>(0);
        gesture.StateUpdated.Subscribe([=](GestureRecognizer& sender) { *count += sender.GetState() == state; });
        return count;
    }

    Driver driver{application};
};

TEST_F(InputTest, AStrokeShorterThanAFrameIsSeenOnceAndRepeatsAreNotPresses) {
    // Down and up fall within one frame, so the key is no longer held when the frame looks, yet
    // its press must still be reported.
    Input::Post(KeyInput{Key::A, true});
    Input::Post(KeyInput{Key::A, false});
    Input::Post(KeyInput{Key::W, true});
    StepFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::A));
    EXPECT_FALSE(Input::IsKeyHeld(Key::A));

    // A second down with no up between is a key repeat: W stays held but is not pressed anew, and
    // the press of A has lapsed with its frame.
    Input::Post(KeyInput{Key::W, true});
    StepFrames();
    EXPECT_FALSE(Input::WasAnyKeyPressed());
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));
}

TEST_F(InputTest, ATapIsShortStillAndBeginsInItsArea) {
    const Ref<SceneObject> hud = Spawn(R"(
from: UI/Theme/Canvas
children:
  View: {PointerArea: {}}
  Fire: {from: UI/Theme/Button, Anchor: TopLeft, Text: Fire})");
    TapGestureRecognizer tap;
    tap.StartArea = hud->FindChild("View");
    std::vector<std::pair<Vector2, bool>> taps;
    tap.StateUpdated.Subscribe([&](GestureRecognizer& sender) {
        if (sender.GetState() == GestureState::Ended)
            taps.emplace_back(sender.GetFocus(), GestureRecognizerExtensions::IsRightMouseButton(sender));
    });

    // The first three gestures must give no tap: one begins on the button and not in the start
    // area, one lasts a second and one moves. The two that count report y from the bottom of a
    // view 720 high, so 300 becomes 420 and 700 becomes 20.
    driver.Tap("Fire");
    driver.Hold({600, 300}, 1);
    driver.Drag({600, 300}, {700, 300});
    driver.Tap({600, 300});
    driver.Tap({500, 700}, MouseButton::Right);
    EXPECT_THAT(taps, testing::ElementsAre(std::pair(Vector2(600, 420), false), std::pair(Vector2(500, 20), true)));
}

TEST_F(InputTest, OneFingerPansAndTwoPinch) {
    driver.UseTouch(true);
    PanGestureRecognizer pan;
    PinchGestureRecognizer pinch;
    const auto pans = Count(pan, GestureState::Ended), pinches = Count(pinch, GestureState::Ended);

    driver.Drag({300, 300}, {600, 300}, 0.5f);
    // 300 pixels in 0.5 s make 600 pixels a second.
    EXPECT_NEAR(pan.GetVelocity().x, 600, 1);
    EXPECT_EQ(std::pair(*pans, *pinches), std::pair(1, 0));

    driver.Pinch({600, 300}, 100, 400);
    // The delta is that of the latest step, not of the whole spread from 100 to 400, and it is in
    // units and not in pixels.
    EXPECT_NEAR(pinch.GetAxisDistanceDelta().y, Gestures::PixelsToUnits(20), 1e-3);
    EXPECT_EQ(std::pair(*pans, *pinches), std::pair(1, 1));
}

// A finger lifted from a pinch and put down again while the other stays goes on pinching: the two fingers on the view
// are no pan, nor is the finger put down a tap.
TEST_F(InputTest, AFingerPutBackOnAPinchPinchesAgainAndNeitherPansNorTaps) {
    PanGestureRecognizer pan;
    PinchGestureRecognizer pinch;
    TapGestureRecognizer tap;
    const auto pans = Count(pan, GestureState::Began), pinches = Count(pinch, GestureState::Began),
               taps = Count(tap, GestureState::Ended);
    // Steps a frame after each event, so that the recognizers see the fingers change one at a
    // time.
    const auto finger = [&](PointerPhase phase, int id, float y) {
        Input::Post(PointerInput{phase, {true, id, {600, y}}});
        StepFrames();
    };
    finger(PointerPhase::Down, 0, 300);
    finger(PointerPhase::Down, 1, 400);
    for (float y = 400; y <= 500; y += 10) finger(PointerPhase::Move, 1, y);
    EXPECT_EQ(std::tuple(*pans, *pinches, *taps), std::tuple(0, 1, 0));

    // Finger 0 stays down throughout, so the pinch must begin a second time without finger 0 alone
    // starting a pan in between.
    finger(PointerPhase::Up, 1, 500);
    finger(PointerPhase::Down, 1, 400);
    for (float y = 400; y <= 500; y += 10) finger(PointerPhase::Move, 1, y);
    EXPECT_EQ(std::tuple(*pans, *pinches, *taps), std::tuple(0, 2, 0)) << "pans, pinches and taps";
    EXPECT_NEAR(pinch.GetAxisDistanceDelta().y, Gestures::PixelsToUnits(10), 1e-3);

    // Down and up with no movement would be a tap for a lone finger. With finger 0 still on the
    // view it must count as nothing, and so must the lift of finger 0 at the end.
    finger(PointerPhase::Up, 1, 500);
    finger(PointerPhase::Down, 1, 400);
    finger(PointerPhase::Up, 1, 400);
    finger(PointerPhase::Up, 0, 300);
    EXPECT_EQ(std::tuple(*pans, *pinches, *taps), std::tuple(0, 2, 0)) << "pans, pinches and taps";
}

// A pinch that ends with one finger lifted leaves the other on the view: moving it orbits at once, whichever finger
// stays, where it did nothing until lifted and put down again. Its lift is no tap.
TEST_F(InputTest, TheFingerLeftDownWhenAPinchEndsPans) {
    PanGestureRecognizer pan;
    PinchGestureRecognizer pinch;
    TapGestureRecognizer tap;
    const auto pans = Count(pan, GestureState::Began), pinches = Count(pinch, GestureState::Began),
               taps = Count(tap, GestureState::Ended);
    const auto finger = [&](PointerPhase phase, int id, Vector2 at) {
        Input::Post(PointerInput{phase, {true, id, at}});
        StepFrames();
    };
    // Runs once for each finger that may be lifted. The recognizers live through both rounds, so
    // the expected totals are 2 - lifted: 1 after the first round and 2 after the second.
    for (const int lifted : {1, 0}) {
        const int staying = 1 - lifted;
        finger(PointerPhase::Down, 0, {600, 300});
        finger(PointerPhase::Down, 1, {600, 400});
        for (float y = 400; y <= 500; y += 10) finger(PointerPhase::Move, 1, {600, y});
        // Finger 1 has moved down to 500 while finger 0 has stayed at 300, so the lift and the pan
        // after it must start from those places.
        finger(PointerPhase::Up, lifted, {600, lifted == 1 ? 500.f : 300.f});
        const float startY = staying == 1 ? 500.f : 300.f;
        for (float x = 600; x <= 700; x += 10) finger(PointerPhase::Move, staying, {x, startY});
        EXPECT_EQ(std::tuple(*pans, *pinches, *taps), std::tuple(2 - lifted, 2 - lifted, 0))
            << "pans, pinches and taps, finger " << staying << " left down";
        EXPECT_GT(pan.GetVelocity().x, 0);
        // The finger moves along x only. Measuring the pan from the middle of the pinch, at y =
        // 400, would show up here as a jump of 100 pixels.
        EXPECT_EQ(pan.GetVelocity().y, 0);
        // Leaves no finger down, as the next round puts both down afresh.
        finger(PointerPhase::Up, staying, {700, startY});
    }
    // Neither finger moves, so the totals must stay as the loop left them.
    finger(PointerPhase::Down, 0, {600, 300});
    finger(PointerPhase::Down, 1, {600, 400});
    finger(PointerPhase::Up, 1, {600, 400});
    finger(PointerPhase::Up, 0, {600, 300});
    EXPECT_EQ(std::tuple(*pans, *pinches, *taps), std::tuple(2, 2, 0)) << "a finger left still is no tap";
}

TEST_F(InputTest, ARecognizerMayBeDestroyedByItsOwnSubscriber) {
    auto tap = std::make_unique<TapGestureRecognizer>();
    // The recognizer is destroyed while it is still raising its event, so the code that raises it
    // must not touch the recognizer once the handler returns, nor may the rest of the tap reach
    // it.
    tap->StateUpdated.Subscribe([&](GestureRecognizer&) { tap.reset(); });
    driver.Tap({10, 10});
    EXPECT_EQ(tap, nullptr);
}

}  // namespace
