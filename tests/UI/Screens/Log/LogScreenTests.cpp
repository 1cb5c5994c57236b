/*
 * Drives the player's log screen in a running game and compares what it shows with the game's own
 * state. The fixture adds a player in a new sector, opens the log and keeps the screen for the
 * tests. A test then changes the game, the window or the notices, lets time pass through the
 * driver so that the interface can catch up, and reads the widgets. The one test outside the
 * fixture asks the message helper for messages when no game has been set up.
 */
#include <map>
#include <set>

#include "Engine/Application/GameController.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/People/Person.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Label.h"
#include "Support/FingerReach.h"
#include "Support/GameTest.h"
#include "Support/NoticeCover.h"
#include "UI/Controls/TextControls.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Log/LogScreen.h"
#include "UI/Screens/Messages/PlayerMessagesHelper.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

class LogScreenTest : public GameTest {
protected:
    // The members below are initialised before this body runs, so the driver can already wait
    // here. The wait gives the log time to open before it is taken as the current screen.
    LogScreenTest() {
        player = &AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction()));
        ScreenNavigatorExtensions::ShowLogScreen();
        driver.Wait(0.3f);
        screen = UI::GetNavigator().GetCurrentScreen().As<LogScreen>();
    }

    Ref<GamePlayer> player;
    Ref<LogScreen> screen;
    Driver driver{application};
};

TEST_F(LogScreenTest, TheRecordShowsLevelExperienceAndFiguresThatFollowTheGame) {
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->LevelLabel->GetText(), "Lvl " + std::to_string(player->GetLevel()));
    EXPECT_EQ(screen->XpLabel->GetText(), screen->CalculateXpLabelText());
    EXPECT_THAT(screen->XpLabel->GetText(), testing::StartsWith("XP "));
    driver.Expect("Sectors discovered");
    // The credits change while the log is open and the test never refreshes it, so the new figure
    // appears only if the screen follows the game by itself.
    PlayerFaction().SetCredits(123456);
    driver.Wait(0.5f);
    driver.Expect("123,456 Cr");
}

TEST_F(LogScreenTest, OnAWideScreenEachFigureStandsNearItsName) {
    Screen::SetSize(2560, 1080);
    driver.Wait(0.3f);
    const std::vector<VisibleWidget> names = FindVisibleWidgets("Credits");
    ASSERT_FALSE(names.empty());
    const Rect name = names.front().Bounds;
    int figures = 0;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        // A text counts as the figure for "Credits" when it ends in a bracket and its centre is
        // within 4 of the name's centre in height, which means the same row.
        if (!widget.Text.ends_with(")") || std::abs(widget.Bounds.GetCentre().y - name.GetCentre().y) > 4) continue;
        ++figures;  // "20,000 Cr (Poor)"
        // Measured from the left edge of the name to the right edge of the figure, so both
        // together must fit in less than 1000 of the 2560 across.
        EXPECT_LT(widget.Bounds.GetMax().x - name.x, 1000) << widget.Text;
    }
    // With no match the loop would have checked nothing, and with more the filter would have
    // caught some other text.
    EXPECT_EQ(figures, 1);
}

// Notices over a screen stand in its title bar, as a purchase's two do: the record's names and figures stay in sight.
TEST_F(LogScreenTest, NoticesLeaveTheRecordInSight) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    for (const char* text : {"25x Fine Jewellery Added", "6,425 Credits Removed"}) messages.AddMessage(text);
    driver.Wait(0.5f);
    ASSERT_GT(messages.GetShownMessageCount(), 0);
    std::vector<Rect> rows;
    // Rows that are not active are passed over, as they show no notice that could cover anything.
    for (const Ref<QuickMsgUI>& row : messages.MessageItems)
        if (row->GetObject().IsActive()) rows.push_back(WidgetRect::Of(*row).GetScreenRect());
    int figures = 0;
    for (const Ref<Label>& label : screen->GetObject().GetComponentsInChildren<Label>()) {
        // The title is left out because the title bar is where notices are supposed to stand.
        if (!label->GetObject().IsActive() || label->GetText().empty() || label->GetComponent<ScreenTitle>()) continue;
        ++figures;
        for (const Rect& row : rows)
            EXPECT_FALSE(row.Overlaps(WidgetRect::Of(*label).GetScreenRect())) << label->GetText();
    }
    // Keeps the test from passing merely because hardly a label was found to compare.
    EXPECT_GT(figures, 20);
    messages.ClearMessages();
}

TEST_F(LogScreenTest, TheRecordNamesTheWealthAndCountsDeathsOnlyOnceThereAreAny) {
    PlayerFaction().SetCredits(5'000'000);
    // Asked for after the credits are set, so the expected words match the wealth that the screen
    // will show.
    const std::string wealth = FactionExtensions::GetWealthLevelDescription(PlayerFaction());
    ASSERT_FALSE(wealth.empty());
    driver.Wait(0.5f);
    driver.Expect(Format("5,000,000 Cr ({0})", wealth));
    driver.Expect("Current bounty");
    EXPECT_FALSE(driver.IsVisible("Deaths"));
    player->GetPerson()->Deaths = 1;
    driver.Wait(0.5f);
    driver.Expect("Deaths");
}

TEST(PlayerMessagesHelperTest, WithoutAGameThereAreNoMessages) {
    EXPECT_TRUE(PlayerMessagesHelper::GetDisplayableMessages().empty());
    EXPECT_FALSE(PlayerMessagesHelper::HasAnyMessages());
}

TEST_F(LogScreenTest, WithoutFleetsOrMessagesTheirButtonsLeadNowhere) {
    EXPECT_FALSE(screen->FleetsButton->IsInteractable());
    EXPECT_FALSE(screen->BountyBoardButton->IsInteractable());
    ASSERT_FALSE(PlayerMessagesHelper::HasAnyMessages());
    driver.Tap("Messages");
    driver.Expect("You do not have any messages");
}

// At the largest interface on a low screen, such as a phone's, every way on from the log stands whole on the screen,
// god mode's too when the world allows it: none hangs off the bottom edge.
TEST_F(LogScreenTest, AtTheLargestInterfaceEveryWayOnStandsWholeOnALowScreen) {
    // Were the god mode button hidden, the check below could pass without having covered it.
    ASSERT_TRUE(screen && screen->GodModeButton->GetObject().IsActive());
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    const Vector2 size = Screen::GetSize();
    game.CanvasHeight01 = 0;
    for (const Vector2 low : {Vector2{844, 390}, Vector2{800, 600}}) {
        Screen::SetSize(static_cast<int>(low.x), static_cast<int>(low.y));
        // Scaling follows the change of both window size and interface setting, and the wait lets
        // the layout settle before it is measured.
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(0.3f);
        EXPECT_THAT(ControlsAFingerCannotPress(screen->GetObject()), testing::IsEmpty()) << low.x << "x" << low.y;
    }
    // A failed expectation in the loop does not end the test, so the settings are put back in that
    // case too.
    game.CanvasHeight01 = interface;
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    UIController::Instance()->screenScaler->ScaleScreens();
}

}  // namespace
