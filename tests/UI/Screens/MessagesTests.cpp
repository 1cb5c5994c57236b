/*
 * Runs the message inbox against a player whose messages the tests write themselves. The fixture
 * puts a plain screen at the root, so that closing the inbox has somewhere visible to land. Tests
 * send messages with chosen time stamps, open the inbox over that root, then tap through it and
 * compare the list, the message bodies and the read marks. The last test leaves the inbox aside
 * and watches the unread counter on its own.
 */
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/InterfaceHelpers.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Messages/MessagesUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

class MessagesTest : public GameTest {
protected:
    MessagesTest() : player(AddPlayer(AddShip("HornetA", reach, PlayerFaction()))) {
        // The title "Underneath" is what the deletion test looks for once the emptied inbox has
        // closed.
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        driver.Wait(0.3f);
    }

    // Adds a message to the player and returns the shared object, so a test can still change it or
    // check whether it was opened. The time stamp is written after AddMessage, which makes the
    // caller's value the one that stands.
    MessageRef Send(const std::string& subject, double timeStamp, bool deletable = true) {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->FromText = "Harbour master";
        message->SubjectText = subject;
        message->MessageText = "Body of " + subject;
        message->AllowDelete = deletable;
        player.AddMessage(message, false, false);
        message->EngineTimeStamp = timeStamp;
        return message;
    }

    MessagesUI& OpenInbox() {
        ScreenNavigatorExtensions::ShowMessagesScreen();
        driver.Wait(0.5f);
        MessagesUI& inbox = *UI::GetNavigator().GetCurrentScreen()->GetComponent<MessagesUI>();
        // Refreshed explicitly so that the list reflects the messages as they are now, with the
        // time stamps that Send wrote after adding them.
        inbox.Refresh();
        driver.Wait(0.1f);
        return inbox;
    }

    static std::vector<std::string> Subjects(const MessagesUI& inbox) {
        std::vector<std::string> subjects;
        for (const MessageRef& message : inbox.GetActiveItems()) subjects.push_back(message->SubjectText);
        return subjects;
    }

    // Must stay above player: members are initialised in the order they are declared, and the
    // player's ship is placed in this sector.
    Sector& reach = AddSector("Kessel Reach");
    GamePlayer& player;
    Driver driver{application};
};

TEST_F(MessagesTest, TheInboxListsNewestFirstAndOpeningAMessageMarksItRead) {
    // Sent as 10, 50, 30, so neither the order of sending nor its reverse gives the expected 50,
    // 30, 10; only sorting by time does.
    Send("Ten", 10);
    const MessageRef fifty = Send("Fifty", 50);
    Send("Thirty", 30);
    MessagesUI& inbox = OpenInbox();
    EXPECT_EQ(Subjects(inbox), (std::vector<std::string>{"Fifty", "Thirty", "Ten"}));
    // Bold marks an unread subject. The same row is looked up again at the end, when it must no
    // longer be bold.
    EXPECT_TRUE(inbox.ItemList->GetActiveListItem(fifty)->GetComponent<MessageItemUI>()->SubjectText->IsBold());

    driver.Tap("Fifty");
    driver.Expect("Body of Fifty");
    EXPECT_TRUE(fifty->Opened);
    driver.Tap("Previous");
    driver.Expect("Body of Ten");  // from the first, previous wraps to the last
    // "Ten" is the last in the list, so next wraps round to the first.
    driver.Tap("Next");
    driver.Expect("Body of Fifty");
    driver.Tap("Back");
    EXPECT_FALSE(inbox.ItemList->GetActiveListItem(fifty)->GetComponent<MessageItemUI>()->SubjectText->IsBold());
}

// A message names its sender under "Sender"; a message about no one shows no "About" over an empty space.
TEST_F(MessagesTest, AMessageAboutNoOneShowsNoCaptionForIt) {
    const MessageRef letter = Send("Welcome", 10);
    letter->SenderUnit = AddStation("TradeStation", reach, PlayerFaction(), {500, 0, 0});
    OpenInbox();
    driver.Tap("Welcome");
    driver.Expect("Body of Welcome");
    EXPECT_FALSE(FindVisibleWidgets("Sender").empty());
    EXPECT_TRUE(FindVisibleWidgets("About").empty());
}

TEST_F(MessagesTest, DeletingTheUnimportantKeepsTheRestAndAnEmptyInboxCloses) {
    Send("Keep", 10, false);
    Send("Drop", 20);
    MessagesUI& inbox = OpenInbox();
    driver.Tap("Delete Unimportant");
    EXPECT_EQ(Subjects(inbox), (std::vector<std::string>{"Keep"}));
    driver.Wait(0.1f);
    // What is left may not be deleted, so the button has nothing to act on.
    EXPECT_FALSE(inbox.DeleteUnimportantButton->IsInteractable());

    // "Drop" is already gone, so the front message is "Keep". With it removed, the deletable
    // "Last" is the only one, and deleting it empties the inbox.
    player.RemoveMessage(player.GetMessages().front());
    Send("Last", 30);
    inbox.Refresh();
    driver.Tap("Delete Unimportant");
    driver.Expect("Underneath");
}

TEST_F(MessagesTest, TheUnreadCounterShowsNothingForNoneAndTheCountOtherwise) {
    auto& counter = *Spawn("from: UI/Theme/Text\nPlayerNewMessagesCountLabelController: {Label: \"@.\"}")
                         ->GetComponent<PlayerNewMessagesCountLabelController>();
    driver.Wait(0.1f);
    // With nothing unread the label is switched off instead of reading "(0)".
    EXPECT_FALSE(counter.Label->IsEnabled());
    for (int i = 0; i < 3; ++i) Send("News", i);
    driver.Wait(0.1f);
    EXPECT_TRUE(counter.Label->IsEnabled());
    EXPECT_EQ(counter.Label->GetText(), "(3)");
    counter.IncludeParenthesis = false;
    // The count stays at 3 here, so no new message prompts a new text; the counter is switched off
    // and on after the option changes.
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    driver.Wait(0.1f);
    EXPECT_EQ(counter.Label->GetText(), "3");

    WidgetRect& rect = *counter.GetComponent<WidgetRect>();
    RectTransformExtensiosn::SetRight(rect, 10);
    // The right margin is the z part of the margin.
    EXPECT_EQ(rect.GetMargin().z, 10);
}

}  // namespace
