#pragma once

#include "Engine/Scenario/ScenarioLoadData.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Image;
class Label;
class ScenarioInfo;
class UniverseGameTypeInfo;
class WorldSeedSettings;

// The starting roles to choose from.
class UniverseGameTypeList : public ScrollList<Ref<UniverseGameTypeInfo>> {
    COMPONENT(UniverseGameTypeList, ScrollList)
};

class UniverseGameTypeListItem : public ScrollListItem<Ref<UniverseGameTypeInfo>> {
    COMPONENT(UniverseGameTypeListItem, ScrollListItem)

public:
    Ref<Image> IconImage;  // may be none
    Ref<Label> DescriptionLabel, NameLabel;
    void Refresh() override;
};

// One starting role that the role screen offers, placed under its PlayableGameTypesRoot.
class UniverseGameTypeOption : public Component {
    COMPONENT(UniverseGameTypeOption, Component)

public:
    Ref<UniverseGameTypeInfo> GameTypeInfo;
};

// Chooses the player's starting role in a universe, and starts the game.
class UniverseGameTypeScreen : public ScreenBase {
    COMPONENT(UniverseGameTypeScreen, ScreenBase)

public:
    Ref<UniverseGameTypeList> GameTypeList;
    Ref<Button> PlayButton;
    Ref<Label> StartingCreditsLabel, StartingShipsLabel;
    std::shared_ptr<::UniverseScenarioData> UniverseScenarioData = std::make_shared<::UniverseScenarioData>();
    Ref<SceneObject> PlayableGameTypesRoot;

    void SetUniverseScenarioData(Ref<ScenarioInfo> scenario, Ref<WorldSeedSettings> seedSettings);
    std::vector<Ref<UniverseGameTypeInfo>> GetShownGameTypes() const;
    bool CanPlayGameType(const UniverseGameTypeOption& option) const;
    void Play();

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void GameTypeList_SelectedItemChanged(Ref<UniverseGameTypeInfo> selected);
};
