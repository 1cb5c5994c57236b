/*
 * Declares the inbox, its rows and the view of a single message. All of them share messages
 * through MessageRef, so reading or changing one affects the same object that the player holds.
 * The inbox owns the sort order and the tie to the local player; the list and the view reach both
 * through their MessagesUI field. The view depends on the inbox for stepping, but can show a
 * message without it.
 */
#pragma once

#include <map>

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class ColumnHeaderUI;
class GamePlayer;
class Label;
class MessagesUI;
class UnitContextButton;
struct PlayerActiveMessage;

// The player's inbox and its list of messages.

using MessageRef = std::shared_ptr<PlayerActiveMessage>;

class MessageListUI : public ScrollList<MessageRef> {
    COMPONENT(MessageListUI, ScrollList)

public:
    // The source of player and sort order; without it the list stays empty. The type needs the
    // leading :: because the field has the same name.
    Ref<::MessagesUI> MessagesUI;

protected:
    void OnRefreshing() override;
};

class MessageItemUI : public ScrollListItem<MessageRef> {
    COMPONENT(MessageItemUI, ScrollListItem)

public:
    Ref<Label> FromLabel, SubjectText, DateLabel;
    void Refresh() override;
    void OnButtonClick() override;
};

// The player's inbox, newest first, with unread messages in bold.
class MessagesUI : public EngineScreen {
    COMPONENT(MessagesUI, EngineScreen)

public:
    enum class SortMode { FromText = 0, Timestamp = 1 };
    struct MessageComparer {
        SortMode Mode = SortMode::Timestamp;
        // Either 1 or -1. With 1, time stamps run from newest to oldest and sender texts in
        // ascending order.
        int SortDirection = 1;
        int Compare(const PlayerActiveMessage& x, const PlayerActiveMessage& y) const;
    };

    Ref<Button> MarkAllAsReadButton, DeleteUnimportantButton;
    MessageComparer ItemComparer;
    Ref<MessageListUI> ItemList;

    Ref<GamePlayer> GetLocalPlayer() const { return localPlayer; }
    // Moves the subscription for added and removed messages along with the player; an empty value
    // just ends it.
    void SetLocalPlayer(Ref<GamePlayer> value);
    std::vector<MessageRef> GetActiveItems() const;
    void SortItems(SortMode sortMode);
    void RegisterColumnHeader(SortMode sortMode, Ref<ColumnHeaderUI> header) { columnHeaders[sortMode] = header; }
    // Returns the item that lies movement places from current in the displayed order, wrapping at
    // the ends, or current itself when the list is empty.
    MessageRef SwitchItem(const MessageRef& current, int movement) const;
    void MarkAllAsReadButtonClick();
    void DeleteUnimportantButtonClick();
    void RefreshIfAnyMessagesElseNavigateBack();

protected:
    void onDestroy() override;
    void update() override;
    void onDisable() override;
    void onEnable() override;
    void awake() override;
    void start() override;
    void refresh() override;

private:
    void LocalPlayer_MessagedAddRemoved();

    std::map<SortMode, Ref<ColumnHeaderUI>> columnHeaders;
    Ref<GamePlayer> localPlayer;
};

// One message in full: read it, step to the next, delete it, or find its sender and subject.
class MessageUI : public EngineScreen {
    COMPONENT(MessageUI, EngineScreen)

public:
    static inline MessageRef ShowMessage;  // the message that the view shows next; taken at once

    Ref<UnitContextButton> SenderContextButton, SubjectContextButton;
    Ref<Button> DeleteMessageButton;
    // The message on display. It is kept alive by this reference even after the player has removed
    // it.
    MessageRef Message;
    Ref<Label> MessageFromLabel, MessageSubjectLabel;
    Ref<::MessagesUI> MessagesUI;
    Ref<Label> MessageTextLabel, MessageToLabel, DateLabel;
    Ref<Button> NextMessageButton, PreviousMessageButton;  // may be none
    Ref<Button> TargetSenderButton, TargetSubjectButton, ViewSenderButton, ViewSubjectButton;
    Ref<Label> SenderCaptionLabel, SubjectCaptionLabel;  // may be none; shown only over what they name

    bool CanTargetSender() const;
    bool CanViewSender() const { return CanTargetSender(); }
    // True only for a subject whose unit is missing or destroyed and whose sector was recorded.
    bool CanTargetSubject() const;
    bool CanViewSubject() const { return CanTargetSubject(); }
    void CheckNewItem();
    void DeleteMessageButton_Activated();
    void PreviousMessageButton_Activated() { SwitchMessage(-1); }
    void NextMessageButton_Activated() { SwitchMessage(1); }
    void SwitchMessage(int change);
    void TargetSenderButton_Activated();
    void TargetSubjectButton_Activated();
    void ViewSenderButton_Activated();
    void ViewSubjectButton_Activated();

protected:
    void update() override;
    void awake() override;
    void refresh() override;

private:
    Ref<::MessagesUI> FindInbox();
};
