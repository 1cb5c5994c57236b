/*
 * Declares the comms screen and the list of replies in it. The screen is also the ICommsController
 * that stages and replies receive, so they steer the conversation through its overrides while the
 * screen keeps the current stage, its replies and the group being viewed. The full set of replies
 * and the rows on view are held apart, because grouping adds rows that the stage never supplied.
 */
#pragma once

#include "Engine/Comms/CommsModel.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class Button;
class Image;
class Label;

// The replies that the player can give.
class DialogItemList : public ScrollList<std::shared_ptr<ICommsStageOption>> {
    COMPONENT(DialogItemList, ScrollList)

public:
    Colour UnreadTextColor = {1, 1, 1, 1};
    Colour ReadTextColor = {0.5f, 0.5f, 0.5f, 1};
};

// One row of the list; it takes its colours from the DialogItemList above it.
class DialogItemUI : public ScrollListItem<std::shared_ptr<ICommsStageOption>> {
    COMPONENT(DialogItemUI, ScrollListItem)

public:
    Ref<Label> TitleLabel;

    void Refresh() override;
};

// The comms screen: who speaks, what they say, and the replies. It pauses the game while a conversation is open.
class DialogController : public EngineScreen, public ICommsController {
    COMPONENT(DialogController, EngineScreen)

public:
    Ref<Image> ShipIconImage;
    bool AutoShowStageOptions = true;  // the replies at once, with the message
    Ref<Button> ConfirmButton;
    // When none, the button's own object is shown and hidden instead.
    Ref<SceneObject> ConfirmButtonRoot;
    Ref<Label> CurrentMessageLabel;
    Ref<DialogItemList> ItemList;
    Ref<SceneObject> DialogOptionsRoot;
    Ref<Label> FromMessageLabel;
    Ref<AvatarRendererWrapper> SpeakerPortrait;  // may be none
    Ref<Label> FromFactionLabel;
    Ref<SceneObject> MessagesRoot;
    // Raised after the stage's Show has run and its replies are read, but before the message is
    // put on view.
    Event<DialogController&, const std::shared_ptr<ICommsStage>&> CommsStageShown;
    Event<DialogController&, const std::shared_ptr<ICommsStage>&> CommsStageFinished;

    // The conversation
    void ChangeStage(std::shared_ptr<ICommsStage> newStage) override { ChangeStage(std::move(newStage), true); }
    // A null stage ends the conversation and closes the screen. With pausedGame true the game is
    // paused while a stage is open and resumed when there is none.
    void ChangeStage(std::shared_ptr<ICommsStage> newStage, bool pausedGame);
    void Dismiss() override;
    std::shared_ptr<ICommsStage> GetCommsStage() const override { return commsStage; }
    std::shared_ptr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return optionGroupFilter; }
    // Only stores the group; RefreshStageOptions must follow for the list to change.
    void SetOptionGroupFilter(std::shared_ptr<ICommsStageOptionGroup> group) override {
        optionGroupFilter = std::move(group);
    }
    std::shared_ptr<ICommsHandler> GetCommsHandler() const override;
    int GetNumStagesShownFromCommsHandler() const override {
        return static_cast<int>(stageHistoryFromCommsHandler.size());
    }
    void RefreshStageOptions() override;
    void GoToHandlerDefaultStage() override;
    void PickCargo(std::vector<std::shared_ptr<CargoPickerItem>> items, const std::string& title,
                   CargoPickedHandler picked) override;
    void PickSector(const std::string& title, std::vector<Ref<Sector>> selectable, std::vector<Ref<Sector>> shown,
                    SectorPickedHandler picked) override;
    void ShowBoughtIntel(const std::vector<Ref<Unit>>& units) override;
    void ConfirmCommsStage();
    void SelectOption(const std::shared_ptr<ICommsStageOption>& option);
    const std::vector<std::shared_ptr<ICommsStageOption>>& GetDisplayedOptions() const { return displayedOptions; }

protected:
    void awake() override;
    void update() override;
    // Going back is refused, so a conversation ends through Dismiss or a change to no stage.
    bool AllowNavigateBack() override { return false; }

private:
    void SetCommsStage(std::shared_ptr<ICommsStage> value);
    void InitStage();
    void ShowMessageAndOptions();
    void ShowStageOptions();
    void RefreshConfirmButton();
    void RefreshSpeaker();

    std::vector<std::shared_ptr<ICommsStage>> stageHistoryFromCommsHandler;  // the current one last
    // None means the top level. It is reset when another stage is set.
    std::shared_ptr<ICommsStageOptionGroup> optionGroupFilter;
    std::shared_ptr<ICommsStage> commsStage;
    // As the stage gave them, and may hold null entries, which are left out of the rows.
    std::vector<std::shared_ptr<ICommsStageOption>> stageOptions;
    std::vector<std::shared_ptr<ICommsStageOption>> displayedOptions;
    bool hasMovedCameraIntoPosition = false;
    // Set once the replies have been asked for, even if there are none.
    bool hasAttemptedToShowStageOptions = false;
};
