/*
 * Shows the local player's messages as a sorted list and opens one of them in a view of its own.
 * The list asks the inbox for the player and the sort order, and a click on a row leaves its
 * message in the static MessageUI::ShowMessage, which the view takes on its next refresh or
 * update. The view steps through messages by asking the inbox for the neighbour in the list's
 * current order. Opened and AllowDelete live on the shared message objects, so a change made in
 * the view shows in the inbox once its rows are redrawn.
 */
#include "UI/Screens/Messages/MessagesUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/ScreenNavigator.h"

DESCRIBE(MessageListUI) { schema.Fields(FIELD(MessagesUI)); }
DESCRIBE(MessageItemUI) { schema.Fields(REQUIRED(FromLabel), REQUIRED(SubjectText), REQUIRED(DateLabel)); }
DESCRIBE(MessagesUI) {
    schema.Fields(REQUIRED(MarkAllAsReadButton), REQUIRED(DeleteUnimportantButton), REQUIRED(ItemList))
        .Actions(ACTION(MarkAllAsReadButtonClick), ACTION(DeleteUnimportantButtonClick));
}
DESCRIBE(MessageUI) {
    schema
        .Fields(FIELD(SenderContextButton), FIELD(SubjectContextButton), REQUIRED(DeleteMessageButton),
                REQUIRED(MessageFromLabel), REQUIRED(MessageSubjectLabel), FIELD(MessagesUI),
                REQUIRED(MessageTextLabel), REQUIRED(MessageToLabel), REQUIRED(DateLabel), FIELD(NextMessageButton),
                FIELD(PreviousMessageButton), REQUIRED(TargetSenderButton), REQUIRED(TargetSubjectButton),
                REQUIRED(ViewSenderButton), REQUIRED(ViewSubjectButton), FIELD(SenderCaptionLabel),
                FIELD(SubjectCaptionLabel))
        .Actions(ACTION(PreviousMessageButton_Activated), ACTION(NextMessageButton_Activated),
                 ACTION(DeleteMessageButton_Activated));
}

// The list

void MessageListUI::OnRefreshing() {
    std::vector<MessageRef> messages;
    // Without an inbox or a player the list is filled with nothing, which clears the rows of an
    // earlier player.
    const Ref<GamePlayer> player = MessagesUI ? MessagesUI->GetLocalPlayer() : Ref<GamePlayer>();
    if (player) messages = player->GetMessages();
    if (MessagesUI) {
        // The field MessagesUI hides the class of that name, but before a :: C++ looks only for
        // types and namespaces, so this still names the class.
        const MessagesUI::MessageComparer comparer = MessagesUI->ItemComparer;
        // Stable, so messages that compare equal, such as two with the same time stamp, keep the
        // order in which the player holds them.
        std::ranges::stable_sort(
            messages, [&](const MessageRef& a, const MessageRef& b) { return comparer.Compare(*a, *b) < 0; });
    }
    // The items must be in place before the base class does its part of the refresh.
    SetItems(std::move(messages));
    ScrollList::OnRefreshing();
}

void MessageItemUI::Refresh() {
    if (!Item) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    DateLabel->SetText(
        engine ? engine->GetDateTimeUtils().GetFormattedEngineTimeStampFromRealElapsedSeconds(Item->EngineTimeStamp)
               : "");
    FromLabel->SetText(Item->GetFriendlyFromText());
    SubjectText->SetText(Item->GetFriendlySubjectText());
    // Bold marks an unread message; the row loses it at the first refresh after Opened becomes
    // true.
    SubjectText->SetBold(!Item->Opened);
    DateLabel->SetBold(!Item->Opened);
}

void MessageItemUI::OnButtonClick() {
    ScrollListItem::OnButtonClick();
    const auto list = GetParentList().As<MessageListUI>();
    if (!list || !list->MessagesUI || !Item) return;
    // Set before the view opens, so that its first refresh already finds the message to show.
    MessageUI::ShowMessage = Item;
    if (ScreenNavigatorExtensions::MayOpen<MessageUI>()) ScreenNavigatorExtensions::Open<MessageUI>();
}

// The inbox

int MessagesUI::MessageComparer::Compare(const PlayerActiveMessage& x, const PlayerActiveMessage& y) const {
    int result = 0;
    // The later stamp sorts first: with x at 50 and y at 80 the result is 1, which puts x after y.
    if (Mode == SortMode::Timestamp)
        result = y.EngineTimeStamp < x.EngineTimeStamp ? -1 : y.EngineTimeStamp > x.EngineTimeStamp ? 1 : 0;
    if (Mode == SortMode::FromText) result = x.GetFromText().compare(y.GetFromText());
    // compare may return a number of any size, so it is cut down to its sign first: -7 becomes 0 -
    // 1 = -1. A SortDirection of -1 then reverses the order.
    return ((result > 0) - (result < 0)) * SortDirection;
}

void MessagesUI::awake() {
    EngineScreen::awake();
    MarkAllAsReadButton->Clicked.Subscribe(*this, &Self::MarkAllAsReadButtonClick);
    DeleteUnimportantButton->Clicked.Subscribe(*this, &Self::DeleteUnimportantButtonClick);
}

void MessagesUI::start() {
    if (const Ref<EngineKVO> engine = GetEng()) SetLocalPlayer(engine->GetLocalPlayer());
}

void MessagesUI::onEnable() {
    // Needed besides start because onDisable drops the player. When both run for the same player,
    // the second call returns early and no second subscription is made.
    if (const Ref<EngineKVO> engine = GetEng()) SetLocalPlayer(engine->GetLocalPlayer());
}

void MessagesUI::onDisable() {
    EngineScreen::onDisable();
    // Dropping the player also ends the subscription, so a disabled inbox is not called for new
    // messages.
    SetLocalPlayer({});
}

void MessagesUI::onDestroy() { SetLocalPlayer({}); }

void MessagesUI::SetLocalPlayer(Ref<GamePlayer> value) {
    // Setting the same player again must not subscribe twice. For a different one, the old
    // subscription is ended before the reference to its player is lost.
    if (value == localPlayer) return;
    if (localPlayer) localPlayer->MessagedAddRemoved.Unsubscribe(*this);
    localPlayer = value;
    if (localPlayer)
        localPlayer->MessagedAddRemoved.Subscribe(
            *this, [this](GamePlayer&, const auto&, bool) { LocalPlayer_MessagedAddRemoved(); });
}

void MessagesUI::LocalPlayer_MessagedAddRemoved() { ItemList->Refresh(); }

void MessagesUI::refresh() {
    if (!GetEng()) return;
    // The player may not have existed yet at start, or onDisable may have dropped it, so a refresh
    // looks again.
    if (!localPlayer) SetLocalPlayer(GetEng()->GetLocalPlayer());
    ItemList->Refresh();
    // A message can change from unread to read while the list of messages stays the same, so the
    // rows are told to redraw as well.
    ItemList->MarkAllItemsAsNeedRefresh();
}

void MessagesUI::update() {
    if (!localPlayer) return;
    const auto& messages = localPlayer->GetMessages();
    // Worked out anew on each update, because Opened and AllowDelete are plain values on the
    // messages and changing them raises no event here.
    MarkAllAsReadButton->SetInteractable(
        std::ranges::any_of(messages, [](const MessageRef& message) { return !message->Opened; }));
    DeleteUnimportantButton->SetInteractable(
        std::ranges::any_of(messages, [](const MessageRef& message) { return message->AllowDelete; }));
}

std::vector<MessageRef> MessagesUI::GetActiveItems() const { return ItemList->GetActiveItems(); }

void MessagesUI::SortItems(SortMode sortMode) {
    // Choosing the current mode again flips the direction; choosing another mode keeps the
    // direction as it is.
    if (sortMode == ItemComparer.Mode)
        ItemComparer.SortDirection = -ItemComparer.SortDirection;
    else
        ItemComparer.Mode = sortMode;
    Refresh();
}

MessageRef MessagesUI::SwitchItem(const MessageRef& current, int movement) const {
    const std::vector<MessageRef> items = GetActiveItems();
    // With nothing to step to, the caller keeps the message it has.
    if (items.empty()) return current;
    const auto found = std::ranges::find(items, current);
    // A message that is not in the list counts as -1, so a step forward from it lands on the first
    // item.
    const int index = found == items.end() ? -1 : static_cast<int>(found - items.begin());
    const int count = static_cast<int>(items.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative or zero, hence the
    // added count: from index 0 of 5 items a step of -1 gives (-1 + 5) % 5 = 4, the last one.
    return items[((index + movement) % count + count) % count];
}

void MessagesUI::MarkAllAsReadButtonClick() {
    if (!localPlayer) return;
    for (const MessageRef& message : std::vector(localPlayer->GetMessages())) message->Opened = true;
    Refresh();
}

void MessagesUI::DeleteUnimportantButtonClick() {
    if (!localPlayer) return;
    // Loops over a copy, since RemoveMessage changes the player's own list, which would upset a
    // loop running over it.
    for (const MessageRef& message : std::vector(localPlayer->GetMessages()))
        if (message->AllowDelete) localPlayer->RemoveMessage(message);
    RefreshIfAnyMessagesElseNavigateBack();
}

void MessagesUI::RefreshIfAnyMessagesElseNavigateBack() {
    // An inbox that has become empty closes itself.
    if (localPlayer && !localPlayer->GetMessages().empty())
        Refresh();
    else
        NavigateBack();
}

// One message

void MessageUI::awake() {
    EngineScreen::awake();
    DeleteMessageButton->Clicked.Subscribe(*this, &Self::DeleteMessageButton_Activated);
    // The step buttons are optional in the template, unlike the other buttons bound here.
    if (NextMessageButton) NextMessageButton->Clicked.Subscribe(*this, &Self::NextMessageButton_Activated);
    if (PreviousMessageButton) PreviousMessageButton->Clicked.Subscribe(*this, &Self::PreviousMessageButton_Activated);
    TargetSenderButton->Clicked.Subscribe(*this, &Self::TargetSenderButton_Activated);
    TargetSubjectButton->Clicked.Subscribe(*this, &Self::TargetSubjectButton_Activated);
    ViewSenderButton->Clicked.Subscribe(*this, &Self::ViewSenderButton_Activated);
    ViewSubjectButton->Clicked.Subscribe(*this, &Self::ViewSubjectButton_Activated);
}

Ref<::MessagesUI> MessageUI::FindInbox() {
    // The inbox is a template of its own, so the view finds it among the loaded screens.
    if (!MessagesUI) {
        for (const Ref<ScreenBase>& screen : UI::GetNavigator().GetLoadedScreens()) {
            // The result is kept in the field, so the loaded screens are searched only until an
            // inbox turns up. The search does not stop at the first match: with several, the last
            // one counts.
            if (const auto inbox = screen ? screen->GetComponent<::MessagesUI>() : nullptr) MessagesUI = inbox;
        }
    }
    return MessagesUI;
}

void MessageUI::CheckNewItem() {
    if (!ShowMessage) return;
    // Emptying ShowMessage as it is taken keeps the next update from showing the same message
    // again.
    Message = std::exchange(ShowMessage, nullptr);
    refresh();
}

bool MessageUI::CanTargetSender() const { return Message && Message->SenderUnitSector; }

bool MessageUI::CanTargetSubject() const {
    // The recorded place of a subject is offered only when there is no living unit to go with it;
    // the sender has no such condition.
    return Message && (!Message->SubjectUnit || !Message->SubjectUnit->IsValidAndNotDestroyed()) &&
           Message->SubjectUnitSector;
}

void MessageUI::refresh() {
    // refresh can run before update has called CheckNewItem, so it takes a waiting message itself.
    if (ShowMessage) Message = std::exchange(ShowMessage, nullptr);
    if (!Message) return;
    MessageToLabel->SetText(Message->GetFriendlyToText());
    MessageTextLabel->SetText(Message->GetMessageText());
    MessageFromLabel->SetText(Message->GetFriendlyFromText());
    MessageSubjectLabel->SetText(Message->GetFriendlySubjectText());
    // Both buttons of a pair follow the same test, which the click handlers repeat before they use
    // the sector.
    TargetSenderButton->GetObject().SetActive(CanTargetSender());
    ViewSenderButton->GetObject().SetActive(CanViewSender());
    TargetSubjectButton->GetObject().SetActive(CanTargetSubject());
    ViewSubjectButton->GetObject().SetActive(CanViewSubject());
    if (SenderContextButton) SenderContextButton->SetUnit(Message->SenderUnit);
    if (SubjectContextButton) SubjectContextButton->SetUnit(Message->SubjectUnit);
    // A caption with nothing under it, as for a message about no one, is left out.
    const auto showCaption = [](const Ref<Label>& caption, const Ref<UnitContextButton>& unit,
                                const Ref<Button>& target, const Ref<Button>& view) {
        if (!caption) return;
        const bool shown = (unit && unit->GetObject().IsActiveSelf()) || target->GetObject().IsActiveSelf() ||
                           view->GetObject().IsActiveSelf();
        if (caption->GetObject().IsActiveSelf() != shown) caption->GetObject().SetActive(shown);
    };
    // Has to come after the buttons and context buttons are set, because the captions are judged
    // by which of those are active.
    showCaption(SenderCaptionLabel, SenderContextButton, TargetSenderButton, ViewSenderButton);
    showCaption(SubjectCaptionLabel, SubjectContextButton, TargetSubjectButton, ViewSubjectButton);
    DeleteMessageButton->GetObject().SetActive(Message->AllowDelete);
    if (const Ref<EngineKVO> engine = GetEng())
        DateLabel->SetText(
            engine->GetDateTimeUtils().GetFormattedGameWorldDateAndAgeFromRealElapsedSeconds(Message->EngineTimeStamp));
    // Showing a message is what marks it as read, so stepping past one with the next button does
    // so too.
    Message->Opened = true;
}

void MessageUI::update() {
    CheckNewItem();
    const Ref<::MessagesUI> inbox = FindInbox();
    // While the inbox is inactive it has no player and hears of no new messages. Refreshing it
    // from here fetches the player again and keeps the list current, which the count below and
    // SwitchItem depend on.
    if (inbox && !inbox->GetObject().IsActive()) inbox->Refresh();
    // One message alone leaves nowhere to step, since wrapping would lead back to it.
    const bool canStep = inbox && inbox->GetActiveItems().size() > 1;
    if (NextMessageButton) NextMessageButton->SetInteractable(canStep);
    if (PreviousMessageButton) PreviousMessageButton->SetInteractable(canStep);
}

void MessageUI::SwitchMessage(int change) {
    const Ref<::MessagesUI> inbox = FindInbox();
    if (!inbox) return;
    Message = inbox->SwitchItem(Message, change);
    refresh();
}

void MessageUI::DeleteMessageButton_Activated() {
    // Removal goes through the player, who owns the list; the view itself holds only a shared
    // reference, so Message stays valid after the removal.
    if (Message && Message->AllowDelete)
        if (const Ref<EngineKVO> engine = GetEng(); engine && engine->GetLocalPlayer())
            engine->GetLocalPlayer()->RemoveMessage(Message);
    NavigateBack();
}

void MessageUI::TargetSenderButton_Activated() {
    const Ref<EngineKVO> engine = GetEng();
    if (!CanTargetSender() || !engine || !engine->GetLocalPlayer()) return;
    const Ref<Unit> sender = Message->SenderUnit;
    // A living sender that the local faction has discovered gets a waypoint on the unit itself.
    // For one that is gone or undiscovered, the waypoint goes to the place stored in the message,
    // so the unit's present position is not given away.
    if (sender && sender->IsValidAndNotDestroyed() && engine->IsUnitDiscoveredByLocalFaction(sender))
        engine->GetLocalPlayer()->SetCustomWaypointToUnit(sender, true, true);
    else
        engine->GetLocalPlayer()->SetCustomWaypointToSectorPosition(*Message->SenderUnitSector,
                                                                    Message->SenderUnitSectorPosition, false);
}

void MessageUI::TargetSubjectButton_Activated() {
    const Ref<EngineKVO> engine = GetEng();
    if (!CanTargetSubject() || !engine || !engine->GetLocalPlayer()) return;
    // CanTargetSubject has made sure that the sector is set and that no living unit is left to aim
    // at.
    engine->GetLocalPlayer()->SetCustomWaypointToSectorPosition(*Message->SubjectUnitSector,
                                                                Message->SubjectUnitSectorPosition, false);
}

void MessageUI::ViewSenderButton_Activated() {
    if (!CanViewSender()) return;
    const Ref<Unit> sender = Message->SenderUnit;
    // The unit is passed together with the place stored in the message, so the map helper has both
    // to choose from.
    if (sender && sender->IsValidAndNotDestroyed())
        return ScreenNavigatorExtensions::ShowSectorMapScreenForUnitRespectingIntel(sender, Message->SenderUnitSector,
                                                                                    Message->SenderUnitSectorPosition);
    Sector& sector = *Message->SenderUnitSector;
    // The stored position is relative to the sector, so the sector's own position is added to get
    // the world position that this call takes.
    ScreenNavigatorExtensions::ShowSectorMapScreenShowingWorldPosition(
        sector, sector.GetObject().GetPosition() + Message->SenderUnitSectorPosition);
}

void MessageUI::ViewSubjectButton_Activated() {
    if (!CanViewSubject()) return;
    Sector& sector = *Message->SubjectUnitSector;
    ScreenNavigatorExtensions::ShowSectorMapScreenShowingWorldPosition(
        sector, sector.GetObject().GetPosition() + Message->SubjectUnitSectorPosition);
}
