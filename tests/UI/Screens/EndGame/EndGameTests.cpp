/*
 * Tests the end-of-game screen opened without arguments, which reads as a failure, holds its
 * buttons back during a fade and brings them out when pressed.
 */
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class EndGameTest : public GameTest {
protected:
    EndGameTest() { AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction())); }
    Driver driver{application};
};

TEST_F(EndGameTest, AFailureFadesInAndOffersATryAgainButNoContinuing) {
    ScreenNavigatorExtensions::ShowEndGameScreen();
    // Short enough that the fade is still running, which the two checks for hidden buttons depend
    // on.
    driver.Wait(0.2f);
    const Ref<EndGameUI> screen = UI::GetNavigator().GetCurrentScreen().As<EndGameUI>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ScenarioStatusLabel->GetText(), "Mission Failed");
    EXPECT_FALSE(screen->HasShownButtons());
    EXPECT_FALSE(screen->ScenarioButtonsRoot->IsActiveSelf());
    driver.Tap(Vector2{640, 600});  // a press skips the fade
    EXPECT_TRUE(screen->HasShownButtons());
    EXPECT_TRUE(screen->ScenarioButtonsRoot->IsActiveSelf());
    EXPECT_TRUE(screen->ScenarioRetryButton->GetObject().IsActiveSelf());
    // The root above is active by now, so it is the button's own state that keeps it hidden.
    EXPECT_FALSE(screen->ScenarioContinueButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(screen->ScenarioStatusLabel->GetObject().IsActive());
}

}  // namespace
