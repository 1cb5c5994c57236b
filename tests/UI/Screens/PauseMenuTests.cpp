/*
 * Runs the pause menu inside a stepped game, working it by taps, key presses and direct calls, and
 * checks what is left behind: the pause state, the saved games on disk and which buttons respond.
 * The fixture puts one player ship in one sector. A test changes the world or the settings first
 * and then opens the menu, so the buttons are judged against the changed state. The counts of
 * saved games are exact, so they rely on a save directory that holds none when a test starts. The
 * last test leaves the menu closed and looks at the saving icon alone.
 */
#include <filesystem>
#include <fstream>

#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Support/GameTest.h"
#include "Testing/TestHelper.h"
#include "UI/Controls/SavingGameIcon.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/PauseMenu/PauseMenuUI.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class PauseMenuTest : public GameTest {
protected:
    // The driver is declared further down but is still ready here, since members are initialised
    // before the constructor's body runs.
    PauseMenuTest() {
        AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
        driver.Wait(0.5f);
    }

    PauseMenuUI& Open() {
        // The pause state is read before the menu pauses the game, so that closing can put it
        // back: false on the first opening in the resuming test, true on the second.
        ScreenNavigatorExtensions::ShowPauseMenu(Engine().IsPaused());
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<PauseMenuUI>();
    }

    Driver driver{application};
};

TEST_F(PauseMenuTest, ResumingRestoresThePauseStateTheMenuFound) {
    Open();
    EXPECT_TRUE(Engine().IsPaused());
    driver.Tap("Resume");
    EXPECT_FALSE(Engine().IsPaused());
    EXPECT_GT(Time::GetScale(), 0);

    // Already paused before the menu opens, the game must stay paused after Escape; a menu that
    // simply unpaused on closing would pass the first half and fail here.
    Engine().SetIsPaused(true);
    Open();
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(Engine().IsPaused());
}

TEST_F(PauseMenuTest, SavingSaysHowItWent) {
    Open();
    driver.Tap("Save Game");
    driver.Expect("Game saved OK");
    driver.Tap("OK");
    EXPECT_EQ(SaveGameUtilities::FindSavedGameHeaders(false).size(), 1u);

    // Without its scenario info the world fails validation, which makes the second save fail after
    // the first one worked.
    CurrentWorld().scenarioInfo = {};
    const ExpectedError failure("Validation failed");
    driver.Tap("Save Game");
    driver.Expect("Game save failed: ");
}

TEST_F(PauseMenuTest, SavingOnlyWhenDockedRefusesInOpenSpace) {
    Settings().SaveOnlyWhenDocked = true;
    EXPECT_FALSE(Open().SaveGameButton->IsInteractable());
    // Put back by hand. The check above is an EXPECT, which carries on after a failure, so this
    // line is still reached.
    Settings().SaveOnlyWhenDocked = false;
}

// A game saved after the player's ship was lost would load with nobody to play it.
TEST_F(PauseMenuTest, NothingIsSavedOnceThePlayersShipIsLost) {
    TestHelper::KillPlayerUnit();
    driver.Wait(3);
    PauseMenuUI& menu = Open();
    EXPECT_FALSE(menu.SaveGameButton->IsInteractable());
    // Called directly, past the disabled button, to show that the method itself refuses.
    menu.SaveGame();
    EXPECT_TRUE(SaveGameUtilities::FindSavedGameHeaders(false).empty());
}

TEST_F(PauseMenuTest, APermadeathGameCannotSaveOrLoadAndSavesOnQuitting) {
    CurrentWorld().GetScenarioOptions()->Permadeath = true;
    PauseMenuUI& menu = Open();
    EXPECT_FALSE(menu.SaveGameButton->IsInteractable());
    EXPECT_FALSE(menu.LoadGameButton->IsInteractable());
    driver.Tap("Quit to Main Menu");
    driver.Expect("Are you sure you want to quit? All progress will be saved.");
    driver.Tap("OK");
    ASSERT_TRUE(StepUntil([] {
        // Quitting takes a number of frames, and the engine may be gone during them, so null is
        // tested before the world is read.
        return !EngineKVO::Instance() ||
               EngineKVO::Instance()->GetWorld()->scenarioInfo == GameController::Instance()->MainMenuScenario;
    }));
    EXPECT_EQ(SaveGameUtilities::FindSavedGameHeaders(false).size(), 1u);
}

TEST_F(PauseMenuTest, WhenThePermadeathSaveFailsThePlayerMayStay) {
    CurrentWorld().GetScenarioOptions()->Permadeath = true;
    Open();
    // A file where the save folder should be: nothing can be written.
    std::filesystem::remove_all(SaveGameUtilities::GetSaveDirectory());
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // player quits.
    std::ofstream(SaveGameUtilities::GetSaveDirectory()) << "in the way";
    const ExpectedError failure("");
    driver.Tap("Quit to Main Menu");
    driver.Tap("OK");
    driver.Expect("Game save failed");
    driver.Tap("Cancel");
    driver.Expect("Resume");
    EXPECT_TRUE(Engine().IsPaused());
}

TEST_F(PauseMenuTest, TheSavingIconPulsesForTwoSecondsAndHides) {
    SavingGameIcon& icon = *UIController::Instance()->savingGameIcon;
    // The points fit 0.5 + 0.3 sin(2t): at 0.7854 s the sine is 1, giving 0.8, and at 2 s it is
    // about -0.757, giving 0.273.
    const std::pair<float, float> alphas[] = {{0, 0.5f}, {0.7854f, 0.8f}, {2, 0.273f}};
    for (const auto& [seconds, alpha] : alphas) EXPECT_NEAR(icon.GetAlphaAt(seconds), alpha, 0.001f) << seconds;
    icon.Activate();
    driver.Wait(1);
    EXPECT_TRUE(icon.Image->IsEnabled());
    // With the second already waited this makes 2.2 s, just past the icon's two.
    driver.Wait(1.2f);
    EXPECT_FALSE(icon.Image->IsEnabled());
    EXPECT_FALSE(icon.IsEnabled());
}

}  // namespace
