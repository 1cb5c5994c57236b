#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Label;
class Mission;
class MissionObjective;
class MissionOptionsController;
class Toggle;

// The objectives of one mission, in the author's order, with their state.
class MissionObjectivesGrid : public ScrollList<Ref<MissionObjective>> {
    COMPONENT(MissionObjectivesGrid, ScrollList)

public:
    Ref<::Mission> Mission;

protected:
    void OnRefreshing() override;
};

class MissionObjectivesGridItem : public ScrollListItem<Ref<MissionObjective>> {
    COMPONENT(MissionObjectivesGridItem, ScrollListItem)

public:
    Ref<Label> TextLabel, StateLabel;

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
