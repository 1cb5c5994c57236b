#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Image;
class Label;
class UnitClass;

// The stations that the player can build.
class BuildModeList : public ScrollList<Ref<UnitClass>> {
    COMPONENT(BuildModeList, ScrollList)
};

// A station the player may build, with its price in the colour of what the player can pay.
class BuildModeListItem : public ScrollListItem<Ref<UnitClass>> {
    COMPONENT(BuildModeListItem, ScrollListItem)

public:
    Ref<Label> ClassLabel, CostLabel, NameLabel, DescriptionLabel;
    Ref<Image> StationImage;

    void Refresh() override;
    void Tick() override { RefreshCost(); }
    int GetCost() const;
    static std::string GetStationKind(const UnitClass& unitClass);

private:
    void RefreshCost();
};

// The stations that the player can build, cheapest first. Picking one raises BuildModeItemSelected; the screen stays.
class BuildModeScreen : public EngineScreen {
    COMPONENT(BuildModeScreen, EngineScreen)

public:
    Ref<::BuildModeList> BuildModeList;
    Event<BuildModeScreen&, UnitClass&> BuildModeItemSelected;

    static std::vector<Ref<UnitClass>> GetBuildableUnitClasses();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
};
