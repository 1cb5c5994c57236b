#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Label;
class ScenarioInfo;

// The universes to choose from.
class UniverseSelectList : public ScrollList<Ref<ScenarioInfo>> {
    COMPONENT(UniverseSelectList, ScrollList)
};

class UniverseSelectListItem : public ScrollListItem<Ref<ScenarioInfo>> {
    COMPONENT(UniverseSelectListItem, ScrollListItem)

public:
    Ref<Label> NameLabel, DescriptionLabel;
    void Refresh() override;
};

// The universes that the game ships with. Only one of them can be entered yet.
class UniverseSelectScreen : public ScreenBase {
    COMPONENT(UniverseSelectScreen, ScreenBase)

public:
    static constexpr const char* PlayableUniverseTitle = "Unchartered Space";

    Ref<UniverseSelectList> ScenarioList;
    Ref<Button> NextButton;
    std::vector<Ref<ScenarioInfo>> AvailableScenarios;

    void Next();

protected:
    void awake() override;
    void start() override;
};
