/*
 * Runs a conversation as a chain of stages, each with a message and replies. ChangeStage swaps the
 * stage through SetCommsStage, which resets what belonged to the old one, and then InitStage
 * brings up the screen, runs the stage and reads its replies. A chosen reply or the confirm button
 * calls back into the stage with this controller, and that call may change the stage again before
 * it returns. For this reason the methods hold the stage in a local pointer while they call it.
 */
#include "UI/Screens/Dialog/DialogController.h"

#include <algorithm>

#include "Engine/Cargo/CargoPickerItem.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"
#include "UI/UI.h"

DESCRIBE(DialogItemList) { schema.Fields(FIELD(UnreadTextColor), FIELD(ReadTextColor)); }
DESCRIBE(DialogItemUI) { schema.Fields(REQUIRED(TitleLabel)); }
// References marked REQUIRED are used without a null test. Those marked FIELD may be none and are
// tested at each use, which new code has to keep up.
DESCRIBE(DialogController) {
    schema
        .Fields(FIELD(ShipIconImage), FIELD(AutoShowStageOptions), REQUIRED(ConfirmButton), FIELD(ConfirmButtonRoot),
                REQUIRED(CurrentMessageLabel), REQUIRED(ItemList), FIELD(DialogOptionsRoot), REQUIRED(FromMessageLabel),
                FIELD(SpeakerPortrait), FIELD(FromFactionLabel), FIELD(MessagesRoot))
        .Actions(ACTION(ConfirmCommsStage), ACTION(Dismiss));
}

void DialogItemUI::Refresh() {
    if (!Item) return;
    TitleLabel->SetText(Item->GetOptionText());
    // The colours belong to the list, so a row outside one keeps its label's colour. A reply
    // counts as read from its first selection on.
    if (const Ref<DialogItemList> list = GetComponentInParent<DialogItemList>())
        TitleLabel->SetColour(Item->GetNumberTimesSelected() < 1 ? list->UnreadTextColor : list->ReadTextColor);
}

void DialogController::awake() {
    EngineScreen::awake();
    ItemList->ItemClicked.Subscribe(*this, [this](auto&, auto& row) { SelectOption(row.Item); });
    ConfirmButton->Clicked.Subscribe(*this, &DialogController::ConfirmCommsStage);
}

std::shared_ptr<ICommsHandler> DialogController::GetCommsHandler() const {
    return commsStage ? commsStage->GetHandler() : nullptr;
}

void DialogController::ChangeStage(std::shared_ptr<ICommsStage> newStage, bool pausedGame) {
    SetCommsStage(newStage);
    if (commsStage)
        InitStage();
    else
        CloseIfCurrent();
    // Tests the stage as it is now, not newStage: running the stage may already have moved on or
    // ended the conversation. With pausedGame false the pause is left as it was.
    if (pausedGame && GetEng()) GetEng()->SetIsPaused(static_cast<bool>(commsStage));
}

void DialogController::Dismiss() {
    SetCommsStage(nullptr);
    CloseIfCurrent();
    if (GetEng()) GetEng()->SetIsPaused(false);
}

void DialogController::GoToHandlerDefaultStage() {
    const std::shared_ptr<ICommsHandler> handler = GetCommsHandler();
    if (!handler) {
        Log::Error("CommsController: Cannot goto initial stage. No CommsHandler");
        return;
    }
    // If the handler returns no stage, this closes the conversation. If it returns the current
    // one, that stage is run again.
    ChangeStage(handler->GetStage(), true);
}

void DialogController::PickCargo(std::vector<std::shared_ptr<CargoPickerItem>> items, const std::string& title,
                                 CargoPickedHandler picked) {
    ScreenNavigatorExtensions::ShowCargoPickerScreen(
        std::move(items),
        [picked = std::move(picked)](CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result) {
            // Taken before the callback, which may change screens, and tested again after it.
            const Ref<CargoPickerScreen> self = picker;
            if (picked) picked(result);
            // An answer that moved the conversation on has brought this screen back over the picker already.
            if (self) self->CloseIfCurrent();
        },
        title, false);
}

void DialogController::PickSector(const std::string& title, std::vector<Ref<Sector>> selectable,
                                  std::vector<Ref<Sector>> shown, SectorPickedHandler picked) {
    // The lambda captures the parameters by reference and moves out of them, so it must run once,
    // before this method returns. The sector callback outlives the call and therefore owns its
    // handler.
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen([&](UniverseMapScreen& map) {
        map.SetTitle(title);
        map.AllowSectorSelection = true;
        map.EnabledSectors = std::move(selectable);
        map.ShowSelectedSectorInfo = false;
        map.SectorSelectedCallback = [picked = std::move(picked)](UniverseMapScreen&, Sector& sector) {
            if (picked) picked(sector);
        };
        map.CustomDisplayedSectors = std::move(shown);
        map.RestrictNavigationAway();
    });
}

void DialogController::ShowBoughtIntel(const std::vector<Ref<Unit>>& units) {
    ScreenNavigatorExtensions::ShowBuySectorIntelConfirmScreen(units);
}

void DialogController::SetCommsStage(std::shared_ptr<ICommsStage> value) {
    // The same stage again changes nothing here: history, group filter and visibility stay.
    // ChangeStage still goes on to InitStage, which shows it afresh.
    if (IsSameStage(value, commsStage) && value == commsStage) return;
    displayedOptions.clear();
    stageOptions.clear();
    ItemList->SetItems({});
    hasAttemptedToShowStageOptions = false;
    optionGroupFilter = nullptr;
    // The new stage has to be in place before RefreshSpeaker, which reads commsStage. The old one
    // stays alive in previous until it has been hidden.
    const std::shared_ptr<ICommsStage> previous = std::exchange(commsStage, value);
    hasMovedCameraIntoPosition = false;
    RefreshSpeaker();

    const std::shared_ptr<ICommsHandler> previousHandler = previous ? previous->GetHandler() : nullptr;
    // The old stage and handler are hidden before the new ones are shown. When both stages share a
    // handler, the other order would leave it hidden.
    if (previous) {
        previous->SetVisible(false);
        if (previousHandler) previousHandler->Hide();
    }
    const std::shared_ptr<ICommsHandler> handler = value ? value->GetHandler() : nullptr;
    // The history covers an unbroken run of stages from one handler. Two stages from handler A
    // give a count of 2; a stage from handler B then clears it and the count is 1. A conversation
    // opened after none also starts from an empty history.
    if ((!value && previousHandler) || (value && (!previous || !IsSameHandler(handler, previousHandler))))
        stageHistoryFromCommsHandler.clear();
    if (!value) return;
    stageHistoryFromCommsHandler.push_back(value);
    if (!handler) Log::Error("DialogController given stage without Handler");
    value->SetVisible(true);
    if (handler) handler->Show();
}

void DialogController::InitStage() {
    UI::GetNavigator().NavigateToScreen(Ref<ScreenBase>(this), true);
    const std::shared_ptr<ICommsStage> stage = commsStage;  // held while it runs
    if (!stage) {
        Log::Error("Cannot StartDialog. Null dialog ref");
        return;
    }
    if (GetEng()) GetEng()->TrySetCameraSpectatorEnabled(false);
    stage->Show(*this);
    // Read after Show, so replies that the stage sets up there are included.
    stageOptions = stage->GetOptions();
    CommsStageShown(*this, stage);
    // SetCommsStage has reset this for a new stage, but not when the same stage is run again.
    hasAttemptedToShowStageOptions = false;
    GetObject().SetActive(true);
    ShowMessageAndOptions();
}

void DialogController::update() {
    if (!commsStage) return;
    if (DialogOptionsRoot) DialogOptionsRoot->SetActive(hasAttemptedToShowStageOptions);
    // Runs on the first update after a stage change and fills in the message and replies a second
    // time, after InitStage has done so.
    if (!hasMovedCameraIntoPosition) {
        if (MessagesRoot) MessagesRoot->SetActive(true);
        hasMovedCameraIntoPosition = true;
        ShowMessageAndOptions();
    }
}

void DialogController::ShowMessageAndOptions() {
    if (!commsStage) return;
    const std::shared_ptr<ICommsMessage> message = commsStage->GetMessage();
    if (message) CurrentMessageLabel->SetText(message->GetMessageText());
    // A stage without a message has nothing to read first, so its replies appear even with
    // AutoShowStageOptions off.
    if (!message || AutoShowStageOptions) ShowStageOptions();
    RefreshConfirmButton();
}

void DialogController::ShowStageOptions() {
    hasAttemptedToShowStageOptions = true;
    if (DialogOptionsRoot) DialogOptionsRoot->SetActive(true);
    RefreshStageOptions();
}

// Replies are shown in two levels. With no filter the list holds the ungrouped replies, then one
// row per group in order of first appearance; with a filter it holds a row that targets no group,
// then that group's replies. Given a, b in G, c in H and d in G, the top level is a, G, H, and
// inside G it is the extra row, b, d.
void DialogController::RefreshStageOptions() {
    displayedOptions.clear();
    for (const std::shared_ptr<ICommsStageOption>& option : stageOptions)
        if (option && option->GetOptionGroup() == optionGroupFilter) displayedOptions.push_back(option);
    if (optionGroupFilter) {
        displayedOptions.insert(displayedOptions.begin(), std::make_shared<CommsStageOptionTargetGroup>(
                                                              CommsHelper::DefaultDismissText, nullptr));
    } else {
        std::vector<std::shared_ptr<ICommsStageOptionGroup>> groups;
        for (const std::shared_ptr<ICommsStageOption>& option : stageOptions) {
            const std::shared_ptr<ICommsStageOptionGroup> group = option ? option->GetOptionGroup() : nullptr;
            // Groups are compared by pointer, here and against the filter, so replies of one group
            // must return the same object or the group gets several rows.
            if (group && std::ranges::find(groups, group) == groups.end()) groups.push_back(group);
        }
        for (const std::shared_ptr<ICommsStageOptionGroup>& group : groups)
            displayedOptions.push_back(std::make_shared<CommsStageOptionTargetGroup>(group->GetDisplayText(), group));
    }
    ItemList->SetItems({displayedOptions.begin(), displayedOptions.end()});
    RefreshConfirmButton();
}

void DialogController::RefreshConfirmButton() {
    // The button gives way only to replies that are really on view. A stage without replies keeps
    // it, as it is then the way to go on.
    const bool pickReply = hasAttemptedToShowStageOptions && !stageOptions.empty();
    const Ref<SceneObject> root = ConfirmButtonRoot ? ConfirmButtonRoot : Ref<SceneObject>(&ConfirmButton->GetObject());
    root->SetActive(!pickReply);
}

void DialogController::SelectOption(const std::shared_ptr<ICommsStageOption>& option) {
    if (!option) return;
    // The reply may move the conversation on and so free itself and its stage; both are held until it returns.
    const std::shared_ptr<ICommsStageOption> held = option;
    const std::shared_ptr<ICommsStage> stage = commsStage;
    held->Select(*this);
}

void DialogController::ConfirmCommsStage() {
    const std::shared_ptr<ICommsStage> stage = commsStage;
    if (!stage) return;
    // With replies still unseen, the first press only reveals them. A press after that, or on a
    // stage without replies, confirms the message and finishes the stage.
    if (!hasAttemptedToShowStageOptions && !stageOptions.empty()) {
        ShowStageOptions();
        return;
    }
    if (const std::shared_ptr<ICommsMessage> message = stage->GetMessage())
        message->Confirm();
    else
        Log::Error("CommsStage: \"{0}\" is missing a message", stage->GetDebugName());
    // Finish may start another stage, so the event below passes the held pointer, which is still
    // the one that ended.
    stage->Finish(*this);
    CommsStageFinished(*this, stage);
}

// Two factions can be involved: the handler's owner sets the colours and the faction label, while
// the pilot's own faction goes into the name line.
void DialogController::RefreshSpeaker() {
    if (!commsStage) return;
    const Ref<EngineKVO> engine = GetEng();
    const std::shared_ptr<ICommsHandler> handler = commsStage->GetHandler();
    const Ref<Faction> faction = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
    const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : Ref<Person>{};
    // Without an engine there is no hostility to look up, so the text is white.
    const Colour colour =
        engine ? engine->GetFactionHostilityColor(faction, engine->GetLocalFaction()) : Colour{1, 1, 1, 1};
    FromMessageLabel->SetColour(colour);
    if (SpeakerPortrait) SpeakerPortrait->ShowPerson(pilot);

    const Ref<Faction> pilotFaction = pilot ? pilot->GetFaction() : Ref<Faction>{};
    // A pilot without a faction, or from one that prefers a single ship, is shown by rank and name
    // alone. Others get the faction in brackets, as in "Name (Faction)", or "Name (leader of
    // Faction)" for its leader.
    if (!pilot)
        FromMessageLabel->SetText("Unknown");
    else if (!pilotFaction || (pilotFaction->AISettings && pilotFaction->AISettings->PreferSingleShip()))
        FromMessageLabel->SetText(pilot->GetFullNameWithFullRank());
    else
        FromMessageLabel->SetText(Format(pilotFaction->GetLeaderPerson() == pilot ? "{0} (leader of {1})" : "{0} ({1})",
                                         pilot->GetFullNameWithFullRank(), pilotFaction->GetLongNameElseShort()));

    if (FromFactionLabel) {
        const bool showFaction = faction && !faction->IsFreelancer();
        FromFactionLabel->GetObject().SetActive(showFaction);
        FromFactionLabel->SetColour(colour);
        if (showFaction) FromFactionLabel->SetText(faction->GetLongNameElseShort());
    }
    const Ref<Unit> unit = pilot ? pilot->GetCurrentUnit() : Ref<Unit>{};
    if (ShipIconImage && unit && unit->GetUnitClass() && engine && engine->engineResources)
        ShipIconImage->SetSprite(engine->engineResources->GetUnitClassRenderSpriteOrDefault(*unit->GetUnitClass()));
}
