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

// The first run suggests a size at which a button is as wide as a finger where the interface can grow that far: on a
// desktop screen the scene's own suggestion stands, on a phone-sized one the interface starts at its largest.
TEST_F(FirstRunTest, OnADesktopScreenTheScenesSuggestionStands) {
    Driver(application).Expect("Interface size");
    EXPECT_NEAR(GameController::Instance()->CanvasHeight01, 0.2f, 0.01f);
}

class FirstRunOnAPhoneTest : public SceneTest {
protected:
    FirstRunOnAPhoneTest() {
        Screen::SetSize(844, 390);
        Scenes::Load("Bootstrap");
    }
};

TEST_F(FirstRunOnAPhoneTest, TheInterfaceStartsAsLargeAsAFingerNeeds) {
    Driver(application).Expect("Interface size");
    const GameController& game = *GameController::Instance();
    EXPECT_EQ(game.CanvasHeight01, 0);  // the largest: a button is 31 pixels high, a finger 34
    EXPECT_FLOAT_EQ(game.GetInterfaceReferenceHeight(), 600);
    // Left unanswered, the next run starts at the same size, not at the smaller one the display's 4 inches suggest.
    EXPECT_EQ(Preferences::GetFloat(GameController::CanvasHeight01Key, -1), 0);
}

// On a phone the slider already stands at its end, where moving it cannot bring the confirm button: a line in the
// button's place says how to keep the size, in the words of the input in use, and gives way once the slider moves.
TEST_F(FirstRunOnAPhoneTest, WithTheSliderAtItsEndTheScreenSaysHowToGoOn) {
    Driver driver(application);
    driver.UseTouch(true);
    driver.Expect("Interface size");
    driver.Expect("Tap outside this box to keep this size.");
    EXPECT_FALSE(Driver::IsVisible("Confirm"));
    EXPECT_FALSE(Driver::IsVisible("Press Enter"));
    const Vector2 handle = driver.Locate("Window/Size/Slider/Track/Handle");
    driver.Drag(handle, handle - Vector2{120, 0});
    driver.Expect("Confirm");
    EXPECT_FALSE(Driver::IsVisible("Tap outside this box"));
    driver.Tap("Confirm");
    driver.Tap("Cancel");  // the button goes, and the line comes back
    driver.Expect("Tap outside this box to keep this size.");
    driver.Tap(Vector2{40, 40});
    driver.Tap("OK");
    driver.Expect("New Game");
    driver.UseTouch(false);
}

TEST_F(FirstRunTest, ByKeysAndMouseTheLineNamesTheirWay) {
    Driver driver(application);
    driver.Expect("Press Enter or click outside this box to keep this size.");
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
