#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Label;
class MissionSpec;
class Unit;

// The offers posted at the station the player is docked at, least profitable first.
class JobBoardList : public ScrollList<Ref<MissionSpec>> {
    COMPONENT(JobBoardList, ScrollList)

public:
    Ref<Unit> GetLocalRootUnit() const;
    static std::vector<Ref<MissionSpec>> GetMissionSpecs(const Unit& unit);

protected:
    void OnRefreshing() override;
};

class JobBoardListItem : public ScrollListItem<Ref<MissionSpec>> {
    COMPONENT(JobBoardListItem, ScrollListItem)

public:
    Ref<Label> TitleLabel, CreditsRewardLabel;

    void Refresh() override;
};

// Where the player takes jobs: the offers of the dock, the brief of the chosen one, and accepting it.
class JobBoardScreen : public EngineScreen {
    COMPONENT(JobBoardScreen, EngineScreen)

public:
    Ref<Button> AcceptMissionButton;
    Ref<Label> DescriptionLabel;
    Ref<::JobBoardList> JobBoardList;
    Ref<SceneObject> SelectedItemRoot;

    void RefreshButtons();
    void RefreshDescription();
    bool AnyJobsInvalid() const;
    void OnAcceptMissionButton_Activated();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void OnJobBoardList_SelectedItemChanged(Ref<MissionSpec> newItem);
};
