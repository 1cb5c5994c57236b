#include <map>
#include <set>

#include "Engine/Application/GameController.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/People/Person.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Label.h"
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
        if (!widget.Text.ends_with(")") || std::abs(widget.Bounds.GetCentre().y - name.GetCentre().y) > 4) continue;
        ++figures;  // "20,000 Cr (Poor)"
        EXPECT_LT(widget.Bounds.GetMax().x - name.x, 1000) << widget.Text;
    }
    EXPECT_EQ(figures, 1);
}

// Notices over a screen stand in its title bar, as a purchase's two do: the record's names and figures stay in sight.
TEST_F(LogScreenTest, NoticesLeaveTheRecordInSight) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    for (const char* text : {"25x Fine Jewellery Added", "6,425 Credits Removed"}) messages.AddMessage(text);
    driver.Wait(0.5f);
    ASSERT_GT(messages.GetShownMessageCount(), 0);
    std::vector<Rect> rows;
    for (const Ref<QuickMsgUI>& row : messages.MessageItems)
        if (row->GetObject().IsActive()) rows.push_back(WidgetRect::Of(*row).GetScreenRect());
    int figures = 0;
    for (const Ref<Label>& label : screen->GetObject().GetComponentsInChildren<Label>()) {
        if (!label->GetObject().IsActive() || label->GetText().empty() || label->GetComponent<ScreenTitle>()) continue;
        ++figures;
        for (const Rect& row : rows)
            EXPECT_FALSE(row.Overlaps(WidgetRect::Of(*label).GetScreenRect())) << label->GetText();
    }
    EXPECT_GT(figures, 20);
    messages.ClearMessages();
}

// A mission's end brings three notices at once. Each shows in its turn, and none stands over the names, figures,
// lists or panels of the record or of the screens it leads to while it does, at every size from 4:3 to 21:9.
TEST_F(LogScreenTest, AMissionsBurstOfNoticesLeavesEachScreenInSight) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    // The second is long enough to take two lines in the title bar of a 4:3 screen.
    const std::vector<std::string> burst{
        "Objective Complete \"Find the beacon\"",
        "Objective Complete \"Deliver 26x Medipacks to the Pod Factory FH1 (Halelle) in the Tarsavoss sector\"",
        "12,450 Credits Added", "Mission Complete"};
    for (const char* button : {"", "Cargo prices", "Transactions", "Factions"}) {
        SCOPED_TRACE(button);
        if (*button) {
            UI::GetNavigator().NavigateBackTo(*screen);
            driver.Wait(0.3f);
            driver.Tap(button);
            driver.Wait(0.3f);
        }
        const Ref<ScreenBase> current = UI::GetNavigator().GetCurrentScreen();
        for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{2560, 1080}}) {
            SCOPED_TRACE(size.x);
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            driver.Wait(0.2f);
            for (const std::string& text : burst) messages.AddMessage(text);
            std::set<std::string> seen;
            for (int step = 0;
                 step < 120 && (step < 2 || messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0);
                 ++step) {
                driver.Wait(0.25f);
                for (const Ref<QuickMsgUI>& row : messages.MessageItems)
                    if (row->GetObject().IsActive()) seen.insert(row->GetMessage().Text);
                ASSERT_THAT(WhatNoticesCover(*current), testing::IsEmpty()) << step;
            }
            EXPECT_THAT(seen, testing::UnorderedElementsAreArray(burst));
        }
    }
}

// On a 4:3 screen at a large interface size the record's title bar is short beside the header's credits. A notice too
// long for two lines beside the title, as an objective's or a docking order's is, stands where it takes the fewest
// lines the bar allows, over the title's end with the credits giving way if it must, and so within the bar and the
// gap under it, rather than narrow, on four lines, down over the record.
TEST_F(LogScreenTest, OnASmallScreenALongNoticeStandsWithinTheTitleBar) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    const std::vector<std::string> notices{
        "Objective Complete \"Deliver 26x Medipacks to the Pod Factory FH1 (Halelle) in the Tarsavoss sector\"",
        "New message: Fleet completed order: Dock at [Trade Station TW1] (Calelle) in Ambrarune",
        "7,500 Credits Removed"};
    constexpr float GapUnderBar = 12;  // canvas units that a notice may reach below the bar
    Screen::SetSize(800, 600);
    for (const float size : {0.f, 0.2f, 0.5f, 1.f}) {
        SCOPED_TRACE(testing::Message() << "interface " << size);
        game.CanvasHeight01 = size;
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(0.3f);
        const Ref<ScreenTitle> title = ScreenTitle::FindIn(screen->GetObject());
        ASSERT_TRUE(title);
        const Rect bar = WidgetRect::Of(*title->GetObject().GetParent()).GetScreenRect();
        const float scale = WidgetRect::Of(*title).GetRootCanvas()->GetScaleFactor();
        for (const std::string& text : notices) messages.AddMessage(text);
        std::set<std::string> seen;
        for (int step = 0;
             step < 120 && (step < 2 || messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0);
             ++step) {
            driver.Wait(0.25f);
            ASSERT_THAT(WhatNoticesCover(*screen), testing::IsEmpty()) << step;
            for (const Ref<QuickMsgUI>& row : messages.MessageItems) {
                if (!row->GetObject().IsActive()) continue;
                seen.insert(row->GetMessage().Text);
                EXPECT_GE(WidgetRect::Of(*row).GetScreenRect().y, bar.y - GapUnderBar * scale - 0.5f)
                    << step << " " << row->GetMessage().Text;
            }
        }
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(notices));
    }
    game.CanvasHeight01 = interface;
    Screen::SetSize(1280, 720);
    UIController::Instance()->screenScaler->ScaleScreens();
}

// Notices already in sight over the flight view as the record opens are more than its title bar holds: those that do
// not fit there wait their turn in it rather than standing over the record, and then show for what they had left of
// their time, so that each is in sight long enough to read, over the two screens together, and no longer than its
// whole show.
TEST_F(LogScreenTest, NoticesInSightAsTheRecordOpensTakeTheirTurnsInItsTitleBar) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    const std::vector<std::string> shown{"25x Fine Jewellery Added", "6,425 Credits Removed", "Waypoint reached",
                                         "Mission accepted"};
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
        driver.Wait(0.3f);
        for (const std::string& text : shown) messages.AddMessage(text);
        // Seen at full strength, and for how long.
        std::map<std::string, float> seen;
        const auto look = [&] {
            driver.Wait(0.1f);
            for (const Ref<QuickMsgUI>& row : messages.MessageItems)
                if (row->GetObject().IsActive() && row->TextLabel->GetAlpha() > 0.5f)
                    seen[row->GetMessage().Text] += 0.1f;
        };
        for (int step = 0; step < 15; ++step) look();
        ASSERT_EQ(messages.GetShownMessageCount(), 4);
        ScreenNavigatorExtensions::ShowLogScreen();
        const Ref<ScreenBase> log = UI::GetNavigator().GetCurrentScreen();
        ASSERT_TRUE(log.As<LogScreen>());
        for (int step = 0;
             step < 160 && (step < 2 || messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0);
             ++step) {
            look();
            ASSERT_THAT(WhatNoticesCover(*log), testing::IsEmpty()) << step;
        }
        EXPECT_EQ(seen.size(), shown.size());
        // Those that others wait behind hold for their reading time, if that is less than their whole show.
        for (const std::string& text : shown) {
            const float whole = messages.ShowTime + messages.ShowTimePerCharacter * static_cast<float>(text.size());
            const float reading = std::min(
                whole, messages.QueuedShowTime + messages.QueuedShowTimePerCharacter * static_cast<float>(text.size()));
            EXPECT_GE(seen[text], reading - 0.3f) << text;
            EXPECT_LE(seen[text], whole + messages.FadeInTime + messages.FadeOutTime + 0.3f) << text;
        }
    }
}

TEST_F(LogScreenTest, TheRecordNamesTheWealthAndCountsDeathsOnlyOnceThereAreAny) {
    PlayerFaction().SetCredits(5'000'000);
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

}  // namespace
