#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "Support/SceneTest.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

// The game as it starts from its first scene, on an empty data folder.
class FirstRunTest : public SceneTest {
protected:
    FirstRunTest() {
        Screen::SetSize(1280, 720);
        Scenes::Load("Bootstrap");
    }

    static void Restart() {
        Preferences::Save();
        Scenes::UnloadAll();
        Preferences::Reload();
        Scenes::Load("Bootstrap");
    }
};

// The first run asks for the interface size before the menu; the next goes straight to the menu at that size.
TEST_F(FirstRunTest, TheSizeIsAskedOnceAndTheNextRunStartsAtIt) {
    {
        Driver driver(application);
        driver.Expect("Interface size");
        EXPECT_FALSE(Driver::IsVisible("New Game"));
        driver.Drag(driver.Locate("Window/Size/Slider/Track/Handle"), {700, 523});
        driver.Tap("Confirm");
        driver.Tap("OK");
        driver.Expect("New Game");
    }
    const float chosen = GameController::Instance()->CanvasHeight01;

    Restart();
    Driver driver(application);
    driver.Expect("New Game");
    EXPECT_FALSE(Driver::IsVisible("Interface size"));
    EXPECT_FLOAT_EQ(GameController::Instance()->CanvasHeight01, chosen);
}

// The choice is on disk once it is made, not only when the game is left: a run that is killed then keeps it.
TEST_F(FirstRunTest, TheFirstRunChoiceIsWrittenWhenItIsMade) {
    Driver driver(application);
    driver.Drag(driver.Locate("Window/Size/Slider/Track/Handle"), {700, 523});
    driver.Tap("Confirm");
    driver.Tap("OK");
    driver.Expect("New Game");
    const float chosen = GameController::Instance()->CanvasHeight01;

    Preferences::Reload();  // what a killed run leaves
    EXPECT_TRUE(Preferences::HasKey("first_run"));
    EXPECT_FLOAT_EQ(Preferences::GetFloat(GameController::CanvasHeight01Key, -1), chosen);
}

// Until the slider has moved there is nothing to confirm: no key and no tap beside the window asks the question, and
// the size stays as the scene's slider sets it. Once it has moved, Confirm is there, and Return presses it.
TEST_F(FirstRunTest, OnlyAMoveOfTheSliderBringsConfirm) {
    Driver driver(application);
    driver.Expect("Interface size");
    const float suggested = GameController::Instance()->CanvasHeight01;
    driver.PressKey(Key::Return);
    driver.PressKey(Key::Escape);
    driver.Tap(Vector2{40, 40});
    driver.Wait(0.5f);
    EXPECT_FALSE(Driver::IsVisible("Keep this setting?"));
    EXPECT_FALSE(Driver::IsVisible("Confirm"));
    EXPECT_TRUE(Driver::IsVisible("Interface size"));
    EXPECT_EQ(GameController::Instance()->CanvasHeight01, suggested);

    const Vector2 handle = driver.Locate("Window/Size/Slider/Track/Handle");
    driver.Drag(handle, handle - Vector2{60, 0});
    driver.Expect("Confirm");
    driver.PressKey(Key::Return);
    driver.Expect("Keep this setting?");
}

// The question is answered by OK or Cancel, or left to lapse: Escape does nothing while it is open, and after its
// eight seconds of real time it closes as Cancel would, keeping the size that was chosen, on screen and on disk.
TEST_F(FirstRunTest, EscapeLeavesTheQuestionOpenAndItLapsesAsCancel) {
    Driver driver(application);
    const Vector2 handle = driver.Locate("Window/Size/Slider/Track/Handle");
    driver.Drag(handle, handle - Vector2{60, 0});
    const float chosen = GameController::Instance()->CanvasHeight01;
    driver.Tap("Confirm");
    driver.Expect("Keep this setting?");

    driver.PressKey(Key::Escape);
    driver.Wait(1);
    EXPECT_TRUE(Driver::IsVisible("Keep this setting?"));
    EXPECT_TRUE(Driver::IsVisible("Cancel"));

    driver.Wait(8);
    EXPECT_FALSE(Driver::IsVisible("Keep this setting?"));
    EXPECT_FALSE(Driver::IsVisible("Confirm"));
    EXPECT_TRUE(Driver::IsVisible("Interface size"));
    EXPECT_FLOAT_EQ(GameController::Instance()->CanvasHeight01, chosen);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(GameController::CanvasHeight01Key, -1), chosen);
}

// A display's first run, whatever its size and density, starts at the size that the scene's slider gives, 1 - 0.8;
// the size stored until one is confirmed is the display's height in inches over 2.347441, less 1, within 0 and 1.
struct Display {
    int Width, Height;
    float Dpi;
    float Stored;
};

class FirstRunOnADisplayTest : public SceneTest, public testing::WithParamInterface<Display> {
protected:
    FirstRunOnADisplayTest() : dpi(Screen::GetDpi()) {
        Screen::SetSize(GetParam().Width, GetParam().Height);
        Screen::SetDpi(GetParam().Dpi);
        Scenes::Load("Bootstrap");
    }
    ~FirstRunOnADisplayTest() override { Screen::SetDpi(dpi); }

    float dpi;
};

TEST_P(FirstRunOnADisplayTest, StartsAtTheSlidersSizeAndStoresTheDisplaysOwn) {
    Driver driver(application);
    driver.Expect("Interface size");
    const GameController& game = *GameController::Instance();
    EXPECT_NEAR(game.CanvasHeight01, 0.2f, 1e-5f);
    EXPECT_NEAR(game.GetInterfaceReferenceHeight(), 720, 0.01f);
    EXPECT_NEAR(Preferences::GetFloat(GameController::CanvasHeight01Key, -1), GetParam().Stored, 1e-3f);
    EXPECT_FALSE(Driver::IsVisible("Confirm"));
}

INSTANTIATE_TEST_SUITE_P(Displays, FirstRunOnADisplayTest,
                         testing::Values(Display{844, 390, 160, 0.0384f},      // 2.44 inches high
                                         Display{2560, 1440, 480, 0.2779f},    // 3 inches
                                         Display{1080, 2340, 409.4f, 1},       // 5.7 inches: the smallest
                                         Display{1280, 600, 300, 0}));          // 2 inches: the largest

// A finger on OK as the question's time runs out is answering it: the game goes on to the menu, where the question
// lapsed under the finger, the tap was lost and the confirm button gone with it.
TEST_F(FirstRunTest, AFingerOnOkAsTheQuestionLapsesKeepsTheSize) {
    Driver driver(application);
    driver.UseTouch(true);
    const Vector2 handle = driver.Locate("Window/Size/Slider/Track/Handle");
    driver.Drag(handle, handle - Vector2{60, 0});
    driver.Tap("Confirm");
    driver.Expect("Keep this setting?");
    driver.Wait(7.6f);
    driver.Hold(driver.Locate("OK"), 0.8f);
    driver.Expect("New Game");
}

// The captions at the ends of the slider say truly which way the interface grows.
TEST_F(FirstRunTest, SlidingTowardsLargerMakesTheInterfaceLarger) {
    Driver driver(application);
    const Vector2 handle = driver.Locate("Window/Size/Slider/Track/Handle");
    const float before = GameController::Instance()->CanvasHeight01;  // the smaller, the larger the interface
    const auto captionX = [](const std::string& text) { return FindVisibleWidgets(text).at(0).Bounds.GetCentre().x; };
    driver.Drag(handle, {captionX("Larger"), handle.y});
    EXPECT_LT(GameController::Instance()->CanvasHeight01, before);
    driver.Drag(driver.Locate("Window/Size/Slider/Track/Handle"), {captionX("Smaller"), handle.y});
    EXPECT_GT(GameController::Instance()->CanvasHeight01, before);
}

}  // namespace
