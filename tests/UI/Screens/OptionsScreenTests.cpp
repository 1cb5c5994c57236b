#include "Engine/Application/PlayerOptions.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/AndroidDisplayMetrics.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/BootedTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/Options/OptionsScreen.h"
#include "UI/Screens/Options/PhysicalCanvasScaler.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class OptionsScreenTest : public BootedTest {
protected:
    // The options open over another screen, as they do from the menus.
    OptionsScreen& Open() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::ShowOptionsScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<OptionsScreen>();
    }

    Driver driver{application};
};

TEST_F(OptionsScreenTest, AnInterfaceSizeChangedJustBeforeLeavingIsKeptAndSurvivesRestart) {
    OptionsScreen& options = Open();
    options.InterfaceSizeSlider->SetValue(0.25f);
    EXPECT_TRUE(options.IsResizePending());
    driver.Wait(0.2f);  // well within the delay
    driver.PressKey(Key::Escape);
    EXPECT_FLOAT_EQ(Game().CanvasHeight01, 0.75f);

    Restart();
    EXPECT_FLOAT_EQ(Game().CanvasHeight01, 0.75f);
}

TEST_F(OptionsScreenTest, DraggingTheSizeRescalesOnceASecondAfterTheLastChange) {
    OptionsScreen& options = Open();
    const float before = Game().CanvasHeight01;
    options.InterfaceSizeSlider->SetValue(0.1f);
    driver.Wait(0.6f);
    options.InterfaceSizeSlider->SetValue(0.2f);
    driver.Wait(0.6f);
    EXPECT_EQ(Game().CanvasHeight01, before);
    driver.Wait(0.6f);
    EXPECT_FLOAT_EQ(Game().CanvasHeight01, 0.8f);
    EXPECT_FALSE(options.IsResizePending());
}

// A finger that rests on the size slider in the middle of its drag is still choosing: the interface is rescaled a
// second after it lets go, so the slider stays under it, and a nudge moves the size by what the finger moved. The size
// was applied a second into the rest, which slid the handle 36 pixels from under the finger, and a nudge of one pixel
// then brought it back there, from 0.54 to 0.68.
TEST_F(OptionsScreenTest, AFingerRestingOnTheSizeSliderKeepsItsSizeUntilItLetsGo) {
    OptionsScreen& options = Open();
    driver.UseTouch(true);
    driver.Tap("Interface");
    Slider& slider = *options.InterfaceSizeSlider;
    const float before = Game().CanvasHeight01;
    Vector2 finger = slider.Handle->GetScreenRect().GetCentre();
    const auto post = [&](PointerPhase phase, float moved) {
        finger.x += moved;
        Input::Post(PointerInput{phase, {true, 0, finger}});
        driver.Wait(Driver::FrameSeconds);
    };
    post(PointerPhase::Down, 0);
    for (int step = 0; step < 20; ++step) post(PointerPhase::Move, 3);
    const float chosen = slider.GetValue();
    driver.Wait(1.5f);
    EXPECT_EQ(Game().CanvasHeight01, before) << "no rescale under the finger";
    post(PointerPhase::Move, 1);
    EXPECT_NEAR(slider.GetValue(), chosen, 0.01f);
    post(PointerPhase::Up, 0);
    driver.Wait(0.5f);
    EXPECT_EQ(Game().CanvasHeight01, before);
    driver.Wait(0.7f);
    EXPECT_NEAR(Game().CanvasHeight01, 1 - slider.GetValue(), 1e-6f);
    EXPECT_LT(Game().CanvasHeight01, before - 0.2f);
}

TEST_F(OptionsScreenTest, TheShieldPairSetsTheFlagOnlyWhenTurnedOn) {
    OptionsScreen& options = Open();
    PlayerOptions& flags = *Game().playerOptions;
    flags.UI_ScreenSpaceShields = true;
    options.Refresh();
    options.ScreenSpaceShieldsToggle->SetOn(false);
    EXPECT_TRUE(flags.UI_ScreenSpaceShields);
    options.WorldSpaceShieldsToggle->SetOn(true);
    EXPECT_FALSE(flags.UI_ScreenSpaceShields);
    options.WorldSpaceShieldsToggle->SetOn(false);
    EXPECT_FALSE(flags.UI_ScreenSpaceShields);
}

TEST_F(OptionsScreenTest, AnAutosaveIntervalAndAToggleAreStoredOnLeaving) {
    Open();
    driver.Tap("Saving");
    driver.Tap("30 min");
    driver.Tap("Autosave on docking");
    EXPECT_EQ(Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 30);
    driver.Tap("Back");

    Restart();
    EXPECT_EQ(Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 30);
    EXPECT_FALSE(Game().GetAutoSaveSettings()->AutoSaveOnDocking);
    Open();
    driver.Tap("Saving");
    driver.Expect("30 min");
}

// A finger taps twice on a frame rate in the open list: the first tap chooses it and the list closes at once, so the
// second comes down on the toggle that the list covered, which the player never saw there. The toggles stay as they
// were; a tap on the spot a moment later flips the one that lies there.
TEST_F(OptionsScreenTest, ADoubleTapOnAChoiceOfTheListSetsNothingThatTheListCovered) {
    OptionsScreen& options = Open();
    driver.UseTouch(true);
    driver.Tap("Graphics");
    const std::vector<Ref<Toggle>> toggles = options.GetComponentsInChildren<Toggle>();
    std::vector<bool> were;
    for (const Ref<Toggle>& toggle : toggles) were.push_back(toggle->IsOn());
    driver.Tap("Choice");
    const Vector2 choice = driver.Locate("30");

    driver.Tap(choice);
    driver.Tap(choice);
    EXPECT_EQ(options.TargetFrameRateDropdown->GetOptions()[options.TargetFrameRateDropdown->GetValue()], "30");
    for (std::size_t i = 0; i < toggles.size(); ++i)
        EXPECT_EQ(toggles[i]->IsOn(), were[i]) << toggles[i]->GetObject().GetPath();

    driver.Wait(0.5f);
    driver.Tap(choice);
    EXPECT_FALSE(options.SpaceFogEnabledToggle->IsOn()) << "the toggle under the spot";
}

// A folder where the file should be: each time the options are left the save fails, and the player hears of it once.
TEST_F(OptionsScreenTest, SettingsThatCannotBeWrittenAreToldOnceAndLoggedOnce) {
    const Files::Path file = Files::GetDataFolder() / "preferences.txt";
    if (Files::Exists(file)) Files::Delete(file);
    Files::CreateFolder(file / "in the way");
    const ExpectedError failure("The preferences were not saved");
    const int errorsBefore = Log::GetErrorCount();
    const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
    int told = 0;
    for (const char* interval : {"30 min", "15 min", "30 min"}) {
        Open();
        driver.Tap("Saving");
        driver.Tap(interval);
        driver.Tap("Back");
        driver.Wait(0.5f);
        if (!box() || !box()->IsInNavigationStack()) continue;
        ++told;
        EXPECT_THAT(box()->GetText(), testing::HasSubstr(file.string()));
        driver.Tap("OK");
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Log::GetErrorCount(), errorsBefore + 1);
    EXPECT_EQ(Game().GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 30) << "the settings still hold in the run";
}

TEST_F(OptionsScreenTest, APhysicalCanvasKeepsItsSizeInInches) {
    auto& scaler = *Spawn("PhysicalCanvasScaler: {}")->GetComponent<PhysicalCanvasScaler>();
    EXPECT_NEAR(scaler.GetScaleFactor(1440, 1440.f / 480), 2 * 2.347441f / 3, 1e-4f);
    EXPECT_EQ(scaler.GetScaleFactor(1440, 0), 1);  // a display that reports no density

    // The display's own figures give its height in inches, as the platform reports it for the present orientation.
    const Vector2 size = Screen::GetSize();
    const float dpi = Screen::GetDpi();
    Screen::SetSize(1080, 2340);
    Screen::SetDpi(409.4f);
    const AndroidDisplayMetrics metrics = AndroidDisplayMetrics::GetMetrics();
    EXPECT_NEAR(metrics.GetPhysicalHeight(), 5.716f, 1e-3f);
    EXPECT_NEAR(metrics.GetPhysicalWidth(), 2.638f, 1e-3f);
    EXPECT_NEAR(metrics.Density, 409.4f / 160, 1e-4f);
    Screen::SetDpi(0);  // no reading: the desktop's density, never a division by 0
    EXPECT_GT(AndroidDisplayMetrics::GetMetrics().YDPI, 0);
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Screen::SetDpi(dpi);
}

}  // namespace
