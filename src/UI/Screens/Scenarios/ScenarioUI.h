#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class DifficultySlider;
class Image;
class Label;
class ScenarioInfo;
class ScrollView;
enum class EngineLaunchSource;
struct ScenarioLoadData;

// The authored scenarios that a list may show, filtered by kind and ordered: playable first, tutorials first, then
// by their start date.
class ScenarioItemListUI : public ScrollList<Ref<ScenarioInfo>> {
    COMPONENT(ScenarioItemListUI, ScrollList)

public:
    std::vector<Ref<ScenarioInfo>> VisibleScenarios;
    bool ShowTutorials = false;
    bool ShowMissions = true;

protected:
    void OnRefreshing() override;
};

class ScenarioSelectButtonUI : public ScrollListItem<Ref<ScenarioInfo>> {
    COMPONENT(ScenarioSelectButtonUI, ScrollListItem)

public:
    Ref<::Label> ComingSoonText;               // may be none
    std::vector<Ref<Image>> CompletionImages;  // one per difficulty level
    Ref<::Label> Label;
    Ref<SceneObject> LockedObject, TutorialLabel;

    void Refresh() override;

protected:
    void OnEnabled() override { Refresh(); }
};

// A list of scenarios with the details of the selected one and a button that plays it.
class ScenarioUI : public ScreenBase {
    COMPONENT(ScenarioUI, ScreenBase)

public:
    Ref<Label> TitleText;                            // may be none
    Ref<SceneObject> SelectedScenarioRoot;           // may be none
    Ref<::DifficultySlider> CombatDifficultySlider;  // may be none
    EngineLaunchSource LaunchOrigin{};
    Ref<Button> PlayButton;
    Ref<Label> ScenarioDescriptionLabel;                  // may be none
    Ref<ScrollView> ScenarioDescriptionScrollRect;        // may be none
    Ref<Label> ScenarioFactionLabel, ScenarioPilotLabel;  // may be none
    Ref<ScenarioItemListUI> ScenarioItemList;
    Ref<Label> ScenarioSectorLabel, ScenarioStarDateLabel, ScenarioTitleLabel;
    bool UseFactionShortName = true;

    // How every list starts a new game, remembering where it was started from.
    static void PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchSource);

    Ref<ScenarioInfo> GetSelectedScenario() const { return ScenarioItemList->GetFirstSelectedItem(); }
    void SetSelectedScenario(Ref<ScenarioInfo> scenario) { ScenarioItemList->SetFirstSelectedItem(scenario); }
    void SetListedKinds(bool showTutorials, bool showMissions);
    void PlaySelectedScenario();
    void SelectBestItem();
    void UpdatePlayButtonEnabled();

    virtual std::string GetDescriptionText(const ScenarioInfo& scenario) const;
    virtual void OnSelectedItemChanged(Ref<ScenarioInfo> oldItem);
    virtual void OnPlayingScenario(ScenarioInfo& scenario);
    virtual std::shared_ptr<ScenarioLoadData> GetLoadData(ScenarioInfo& scenario);

protected:
    void update() override { UpdatePlayButtonEnabled(); }
    void onDisable() override;
    void onEnable() override;
    void awake() override;
    void start() override;
    void refresh() override;
    bool onNavigatingBack() override;

private:
    void StoreDifficulty();

    bool isStarted = false;
};
