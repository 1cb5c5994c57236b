#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Label;
class Mission;
class MissionObjective;
class MissionOptionsController;
class Toggle;

// The objectives of one mission that are meant for the journal, in the author's order, with their state.
class MissionObjectivesGrid : public ScrollList<Ref<MissionObjective>> {
    COMPONENT(MissionObjectivesGrid, ScrollList)

public:
    Colour CompletedTextColor{0, 1, 0, 1};
    Colour DefaultTextColor{1, 1, 1, 1};
    Colour FailedTextColor{0.5f, 0.5f, 0.5f, 1};
    Ref<::Mission> Mission;  // set by the screen that shows it

protected:
    void OnRefreshing() override;
};

// One objective: a mark that turns into a tick once it is complete, and its text, marked and coloured by its state.
class MissionObjectiveItemUI : public ScrollListItem<Ref<MissionObjective>> {
    COMPONENT(MissionObjectiveItemUI, ScrollListItem)

public:
    Ref<Label> CompletedToggleGraphic, DescriptionLabel;

    void Refresh() override;
};

// One mission: who gave it, where it stands, its reward and objectives; guidance, abort and completion.
class MissionScreen : public EngineScreen {
    COMPONENT(MissionScreen, EngineScreen)

public:
    Ref<Mission> mission;  // set by the opener
    Ref<Label> TitleLabel, FactionLabel, StageLabel, RewardText, ActivateGuidanceButtonLabel, ActiveGuidanceLabel;
    Ref<Toggle> ActivateGuidanceToggle;
    Ref<Button> AbortMissionButton, CompleteMissionButton;
    Ref<MissionObjectivesGrid> ObjectivesGrid;
    Ref<::MissionOptionsController> MissionOptionsController;

    void RefreshMissionStateChangeTime();
    void AbortMission();
    void CompleteMission();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void OnGuidanceToggled(bool on);

    float lastMissionStateChangeTime = 0;
};
