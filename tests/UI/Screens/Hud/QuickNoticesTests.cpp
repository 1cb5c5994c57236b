#include <set>
#include <string>
#include <vector>

#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Log/LogScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

// The quick notices' queue over the flight view and over a screen with a title bar: every row takes a notice as soon
// as it is free, wherever the rows stand, and each stays for its own time.
class QuickNoticesTest : public GameTest {
protected:
    QuickNoticesTest() : messages(*UIController::Instance()->QuickMsg) {
        AddPlayer(AddShip("HornetA", AddSector("Home"), PlayerFaction()));
        driver.Wait(0.3f);
        messages.ClearMessages();
    }

    void OpenLog() {
        ScreenNavigatorExtensions::ShowLogScreen();
        driver.Wait(0.3f);
        ASSERT_TRUE(UI::GetNavigator().GetCurrentScreen().As<LogScreen>());
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Ref<QuickMsgUI>& row : messages.MessageItems)
            if (row->GetObject().IsActive()) texts.push_back(row->GetMessage().Text);
        return texts;
    }

    HudQuickMsg& messages;
    Driver driver{application};
};

// Seven at once with four rows: five wait and two are dropped; a row starts a frame, so all four rows fill over four
// frames, the title bar's as the flight view's, and the fifth starts as a row comes free.
TEST_F(QuickNoticesTest, OverATitledScreenEveryRowTakesANoticeOneAFrame) {
    OpenLog();
    ASSERT_EQ(messages.GetMaxShownMessages(), 4);
    for (int index = 0; index < 7; ++index) messages.AddMessage("Notice " + std::to_string(index));
    EXPECT_EQ(messages.GetQueuedMessageCount(), 5);
    for (int frame = 1; frame <= 4; ++frame) {
        StepFrames(1);
        EXPECT_EQ(messages.GetShownMessageCount(), frame);
    }
    EXPECT_EQ(messages.GetQueuedMessageCount(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Notice 0", "Notice 1", "Notice 2", "Notice 3"}));
    std::set<std::string> seen;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const std::string& text : Shown()) seen.insert(text);
            return messages.GetShownMessageCount() + messages.GetQueuedMessageCount() == 0;
        },
        20));
    EXPECT_EQ(seen, (std::set<std::string>{"Notice 0", "Notice 1", "Notice 2", "Notice 3", "Notice 4"}));
}

// A notice stays in full 3 s and 0.05 s a character, counted in characters and not bytes, over the flight view and over
// a titled screen, even while others wait behind it.
TEST_F(QuickNoticesTest, ANoticeStaysThreeSecondsAndAJiffyACharacterWhateverWaits) {
    struct Case {
        std::string Text;
        float Seconds;
        bool OverLog;
    };
    for (const Case& notice : {Case{"Twenty characters ok", 4, false}, Case{"Twenty characters ok", 4, true},
                               Case{"Dock at \xc3\x86r\xc3\xb8", 3.55f, true}}) {
        SCOPED_TRACE(notice.Text + (notice.OverLog ? " over the Log" : " in flight"));
        UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
        driver.Wait(0.3f);
        if (notice.OverLog) OpenLog();
        messages.ClearMessages();
        messages.AddMessage(notice.Text);
        for (int index = 0; index < 4; ++index) messages.AddMessage("Behind " + std::to_string(index));
        StepFrames(1);
        ASSERT_EQ(Shown().front(), notice.Text);
        const Ref<QuickMsgUI> row = [&] {
            for (const Ref<QuickMsgUI>& item : messages.MessageItems)
                if (item->GetObject().IsActive() && item->GetMessage().Text == notice.Text) return item;
            return Ref<QuickMsgUI>();
        }();
        ASSERT_TRUE(row);
        float peak = 0;
        int full = 0;
        for (int frame = 0; frame < 8 / FrameSeconds && row->GetObject().IsActive(); ++frame) {
            StepFrames(1);
            const float alpha = row->TextLabel->GetAlpha();
            if (alpha > peak + 1e-4f) {
                peak = alpha;
                full = 0;
            }
            if (alpha > peak - 1e-4f) ++full;
        }
        EXPECT_NEAR(static_cast<float>(full) * FrameSeconds, notice.Seconds, 4 * FrameSeconds);
    }
}

// Notices in sight over the flight view stay in sight as a titled screen opens, and no more than five ever wait.
TEST_F(QuickNoticesTest, NoticesInSightStayShownAsATitledScreenOpensAndNoMoreThanFiveWait) {
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        UI::GetNavigator().NavigateBackTo(*UI::GetNavigator().GetRootScreen());
        messages.ClearMessages();
        driver.Wait(0.3f);
        for (const char* text : {"25x Fine Jewellery Added", "6,425 Credits Removed", "Waypoint reached",
                                 "Mission accepted"})
            messages.AddMessage(text);
        StepFrames(4);
        for (int index = 0; index < 5; ++index) messages.AddMessage("Waiting " + std::to_string(index));
        const std::vector<std::string> before = Shown();
        ASSERT_EQ(before.size(), 4u);
        ScreenNavigatorExtensions::ShowLogScreen();
        for (int frame = 0; frame < 30; ++frame) {
            StepFrames(1);
            ASSERT_LE(messages.GetQueuedMessageCount(), messages.MaxQueuedMessages) << frame;
        }
        EXPECT_EQ(Shown(), before);
    }
    Screen::SetSize(1280, 720);
}

// The docked header's location gives way to notices while any is shown or waits; its credits stay, on a 4:3 screen
// at the largest and smallest interface sizes as on a wide one, over a long notice in the Log's title bar.
TEST_F(QuickNoticesTest, OnlyTheHeadersLocationGivesWayToNotices) {
    GameController& game = *GameController::Instance();
    const float interface = game.CanvasHeight01;
    const DockUIHeader& header = *UIController::Instance()->dockUIHeader;
    OpenLog();
    struct Case {
        Vector2 Size;
        float Interface;
    };
    for (const Case& size : {Case{{800, 600}, 0}, Case{{800, 600}, 1}, Case{{1280, 720}, 0}, Case{{2560, 1080}, 0}}) {
        SCOPED_TRACE(testing::Message() << size.Size.x << " interface " << size.Interface);
        Screen::SetSize(static_cast<int>(size.Size.x), static_cast<int>(size.Size.y));
        game.CanvasHeight01 = size.Interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        driver.Wait(2.5f);  // the location is written anew
        ASSERT_TRUE(header.GetObject().IsActive());
        ASSERT_TRUE(header.CreditsText->GetObject().IsActive());
        messages.AddMessage("Objective Complete \"Deliver 26x Medipacks to the Pod Factory FH1 (Halelle) in the "
                            "Tarsavoss sector\"");
        messages.AddMessage("New message: Fleet completed order: Dock at [Trade Station TW1] (Calelle) in Ambrarune");
        int frames = 0;
        for (bool any = true; frames < 1200 && any; ++frames) {
            StepFrames(1);
            any = messages.GetShownMessageCount() + messages.GetQueuedMessageCount() > 0;
            ASSERT_TRUE(header.CreditsText->GetObject().IsActive()) << frames;
            if (any) {
                ASSERT_FALSE(header.LocationText->GetObject().IsActive()) << frames;
            }
        }
        EXPECT_GT(frames, 60);
        StepFrames(2);
        EXPECT_TRUE(header.CreditsText->GetObject().IsActive());
    }
    game.CanvasHeight01 = interface;
    Screen::SetSize(1280, 720);
    UIController::Instance()->screenScaler->ScaleScreens();
}

}  // namespace
