/*
 * Shows one mission in detail and lets the player switch its guidance, abort it or complete it.
 * The screen's refresh copies the mission's state into the labels and buttons, and hands the
 * mission on to the objectives grid and the options controller. Each update leaves the screen if
 * the mission is gone or invalid, and otherwise refreshes when the mission's state change time has
 * moved on. Aborting and completing both end by setting the UI from the player's status.
 */
#include "UI/Screens/Missions/MissionScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/GameView.h"
#include "UI/Screens/Missions/MissionOptionsController.h"

DESCRIBE(MissionObjectivesGrid) {
    schema.Fields(FIELD(CompletedTextColor), FIELD(DefaultTextColor), FIELD(FailedTextColor));
}
DESCRIBE(MissionObjectiveItemUI) { schema.Fields(REQUIRED(CompletedToggleGraphic), REQUIRED(DescriptionLabel)); }
DESCRIBE(MissionScreen) {
    schema
        .Fields(REQUIRED(TitleLabel), REQUIRED(FactionLabel), REQUIRED(StageLabel), REQUIRED(RewardText),
                REQUIRED(ActivateGuidanceButtonLabel), REQUIRED(ActiveGuidanceLabel), REQUIRED(ActivateGuidanceToggle),
                REQUIRED(AbortMissionButton), REQUIRED(CompleteMissionButton), REQUIRED(ObjectivesGrid),
                REQUIRED(MissionOptionsController))
        .Actions(ACTION(AbortMission), ACTION(CompleteMission));
}

// Objectives

void MissionObjectivesGrid::OnRefreshing() {
    // Without a mission the list is set to empty, which clears the objectives of an earlier one.
    Items objectives;
    if (Mission)
        for (const Ref<MissionObjective>& objective : Mission->Objectives)
            if (objective && objective->ShowInJournal) objectives.push_back(objective);
    SetItems(std::move(objectives));
    ScrollList::OnRefreshing();
}

void MissionObjectiveItemUI::Refresh() {
    if (!Item || !Item->GetMission() || !Item->GetMission()->IsValid()) return;
    // The colours belong to the grid, so an item outside a MissionObjectivesGrid has nothing to
    // draw with and is left as it is.
    const Ref<MissionObjectivesGrid> grid = GetParentListBase().As<MissionObjectivesGrid>();
    if (!grid) return;
    const std::string text = Item->GetMission()->GetMissionObjectiveText(*Item);
    // Success is read only for complete objectives. An open one takes the default colour, and only
    // its icon and prefix tell whether it is optional.
    if (!Item->IsComplete) {
        // Not a tick yet: a mark that lines the open objectives up with the finished ones.
        CompletedToggleGraphic->SetIcon(Item->IsOptional ? "radio_button_unchecked" : "chevron_right");
        CompletedToggleGraphic->SetColour(grid->DefaultTextColor);
        DescriptionLabel->SetText(Item->IsOptional ? Format("[Optional] {0}", text) : text);
        DescriptionLabel->SetColour(grid->DefaultTextColor);
        return;
    }
    // From here the objective is complete, which covers failure too: icon, prefix and colour all
    // follow Success.
    const Colour colour = Item->Success ? grid->CompletedTextColor : grid->FailedTextColor;
    CompletedToggleGraphic->SetIcon(Item->Success ? "check_circle" : "cancel");
    CompletedToggleGraphic->SetColour(colour);
    DescriptionLabel->SetText(Format(Item->Success ? "[Completed] {0}" : "[Failed] {0}", text));
    DescriptionLabel->SetColour(colour);
}

// The screen

void MissionScreen::awake() {
    EngineScreen::awake();
    ActivateGuidanceToggle->ValueChanged.Subscribe(*this, &Self::OnGuidanceToggled);
    AbortMissionButton->Clicked.Subscribe(*this, &Self::AbortMission);
    CompleteMissionButton->Clicked.Subscribe(*this, &Self::CompleteMission);
}

void MissionScreen::refresh() {
    EngineScreen::refresh();
    // Passed on even when null, so that the controller drops the options of an earlier mission.
    MissionOptionsController->SetMission(mission);
    if (mission) {
        // The mission has to allow manual completion at all and also be ready for it now.
        CompleteMissionButton->SetInteractable(mission->ManualCompletionEnabled() &&
                                               mission->CanPlayerManualComplete());
        const bool guided = mission->IsGuidanceActive();
        // Set without notifying, because ValueChanged leads to OnGuidanceToggled, which calls
        // Refresh and would bring control back here.
        ActivateGuidanceToggle->SetOnWithoutNotify(guided);
        ActivateGuidanceButtonLabel->SetText(guided ? "Guidance On" : "Guidance Off");
        StageLabel->SetText(mission->CurrentStage ? mission->CurrentStage->JournalEntry : std::string());
        StageLabel->GetObject().SetActive(
            !StageLabel->GetText().empty());  // leaves no gap when there is nothing to say
        TitleLabel->SetText(mission->CalculateTitle());
        // The grid reads its Mission while refreshing, so it has to be assigned first.
        ObjectivesGrid->Mission = mission;
        ObjectivesGrid->Refresh();
        FactionLabel->SetText(mission->MissionGiverFaction ? mission->MissionGiverFaction->Name : std::string());
        // A mission that nobody gave, such as a battle's, shows no empty giver line.
        if (const Ref<SceneObject> giverRow = FactionLabel->GetObject().GetParent())
            giverRow->SetActive(static_cast<bool>(mission->MissionGiverFaction));
        ActiveGuidanceLabel->GetObject().SetActive(guided);
        AbortMissionButton->SetInteractable(mission->AllowAbortMission());
        // A reward of 0 shows as a dash; from 1 credit up the formatted amount appears.
        RewardText->SetText(mission->MissionRewardCredits < 1
                                ? std::string("-")
                                : TextFormattingHelper::FormatCredits(mission->MissionRewardCredits, true));
    }
    // SetMission does nothing when the mission is unchanged, so this call is what renews the
    // options on a plain refresh.
    MissionOptionsController->Refresh();
}

void MissionScreen::update() {
    EngineScreen::update();
    // Only the current screen navigates back; otherwise a screen lying underneath could move the
    // player away from the one on top. The return keeps the code below from using an invalid
    // mission.
    if (IsCurrentScreen() && (!mission || !mission->IsValid())) {
        NavigateBack();
        return;
    }
    // The recorded time starts at 0, so a mission whose state changed at 12.5 causes one refresh,
    // after which 12.5 is recorded and the test fails until a later change.
    if (mission && mission->GetLastChangedStateTime() > lastMissionStateChangeTime) {
        Refresh();
        RefreshMissionStateChangeTime();
    }
}

void MissionScreen::RefreshMissionStateChangeTime() {
    if (mission) lastMissionStateChangeTime = mission->GetLastChangedStateTime();
}

void MissionScreen::OnGuidanceToggled(bool on) {
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    if (!player) return;
    // Switching guidance off leaves the player with no active mission rather than returning to an
    // earlier one. The active mission is set before the paths are refreshed, so that they are
    // worked out from the new choice.
    player->SetActiveMission(on ? mission : nullptr);
    if (const Ref<PlayerWaypointController> waypoints = player->GetWaypointController()) waypoints->RefreshAllPaths();
    Refresh();
}

void MissionScreen::AbortMission() {
    // The button shows the state of the last refresh, so permission is asked again at the moment
    // of the click.
    if (!mission || !mission->AllowAbortMission()) return;
    mission->AbortMission();
    GameView::Instance()->SetUIFromPlayerStatus(false);
}

void MissionScreen::CompleteMission() {
    // Asked again here for the same reason as in AbortMission, before anything is changed.
    if (!mission || !mission->CanPlayerManualComplete()) return;
    mission->ManualComplete();
    GameView::Instance()->SetUIFromPlayerStatus(false);
}
