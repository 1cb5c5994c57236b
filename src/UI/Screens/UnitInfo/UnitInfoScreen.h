#pragma once

#include <vector>

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class ActiveUnitPreviewerUI;
class CargoFactoryProfileItemListUI;
class CargoFactoryProfile;
class ComponentBay;
class Image;
class Label;
class ShipCargoItemList;
class ShipInfoBaysListUI;
class ShipStatsGenerator;
class Toggle;
class Unit;
class UnitClass;
class UnitHangarBay;

// The hangar bays of a unit, largest hull first.
class HangarBayList : public ScrollList<Ref<UnitHangarBay>> {
    COMPONENT(HangarBayList, ScrollList)
};

class HangarBayItem : public ScrollListItem<Ref<UnitHangarBay>> {
    COMPONENT(HangarBayItem, ScrollListItem)

public:
    Ref<Label> TitleLabel;

    static std::string GetTitle(const UnitHangarBay& bay);  // "Hangar Bay - Fighter"
    void Refresh() override;
};

// Describes a unit class through one unit, a live one or a class's template: its name, maker, classification and
// description, and behind a row of toggles its bays, figures, hangar bays and production.
class UnitInfoScreen : public ScreenBase {
    COMPONENT(UnitInfoScreen, ScreenBase)

public:
    enum class PanelMode { Info = 0, ComponentBays = 1, Stats = 2, Cargo = 3, HangarBays = 4, Factory = 5 };

    static constexpr const char* NoDescriptionText = "No information available";

    Ref<Toggle> HangarButton, BaysButton, ShowCargoButton;
    Ref<ShipInfoBaysListUI> BaysListUI;
    Ref<::HangarBayList> HangarBaysList;
    Ref<CargoFactoryProfileItemListUI> CargoFactoryProfileList;
    Ref<SceneObject> ComponentBaysRoot, HangarBaysRoot, CargoRoot, FactoryRoot;
    Ref<Label> ClassLabel;
    Ref<Toggle> DescriptionButton, FactoryToggle;
    Ref<Label> DescriptionLabel;
    Ref<SceneObject> DescriptionRoot;
    Ref<Label> ManufacturerLabel;          // may be none
    Ref<ActiveUnitPreviewerUI> Previewer;  // may be none
    Ref<Image> ShipImage;                  // may be none
    Ref<Label> ShipNameLabel;
    Ref<::ShipStatsGenerator> ShipStatsGenerator;
    bool ShowingStats = true;
    Ref<Toggle> StatsButton;
    Ref<SceneObject> StatsRoot;
    Ref<::Unit> unit;                      // set by the opener
    Ref<ShipCargoItemList> CargoItemList;  // may be none; nothing fills it here

    Ref<::UnitClass> GetUnitClass() const;
    PanelMode GetPanelMode() const { return panelMode; }
    void SetPanelMode(PanelMode value);

    static std::vector<Ref<UnitHangarBay>> GetUnitHangarBays(const ::Unit& unit);
    static std::vector<Ref<ComponentBay>> GetUnitComponentBays(const ::Unit& unit);
    static std::vector<Ref<ComponentBay>> GetInfoBays(const ::Unit& unit);  // shown bays, in trade order then by name
    Ref<CargoFactoryProfile> GetValidCargoFactoryProfile() const;
    std::string GetDescription(bool showRevision) const;
    std::string GetUnitModelName(const ::UnitClass& unitClass) const;
    void UpdateDescription(bool showRevision);

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnModeToggle(PanelMode mode, bool on);
    void UpdatePanelVisibility();

    PanelMode panelMode = PanelMode::Info;
};
