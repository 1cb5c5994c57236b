#pragma once

#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class Asteroid;
class CapacitorSlider;
class CargoFactoryItemListUI;
class CargoUsageSlider;
class DockedShipItemList;
class DockingBayButtonController;
class FactionContextButton;
class HullSlider;
class Image;
class Label;
class ShipCargoItemList;
class ShipComponentsItemList;
class Toggle;
class Unit;
class UnitConditionControllerUI;

// What a scan reveals about a unit of any faction, as it was at the moment of the scan: its condition, load,
// passengers, pilot and orders, and behind a row of tabs its cargo, equipment, docked ships, production and, for an
// asteroid, what it still yields.
class ShipScanScreen : public EngineScreen {
    COMPONENT(ShipScanScreen, EngineScreen)

public:
    Ref<::FactionContextButton> FactionContextButton;
    Ref<SceneObject> FactionRoot;  // may be none; hidden for a unit without a faction
    Ref<Image> UnitRenderImage;
    Ref<::DockingBayButtonController> DockingBayButtonController;
    Ref<SceneObject> PanelsRoot, DefaultPanel;
    Ref<SceneObject> TogglesRoot;
    Ref<Toggle> DockedShipsToggle, FactoryToggle, CargoToggle, ComponentsToggle, AsteroidToggle;
    Ref<SceneObject> PilotRoot;
    Ref<Label> PilotText;
    Ref<AvatarRendererWrapper> PilotPortrait;  // may be none
    Ref<SceneObject> CurrentOrderRoot;
    Ref<SceneObject> PassengersLabelRoot;
    Ref<Label> PassengersLabel;
    Ref<Label> ShipNameLabel;
    Ref<::Unit> unit;  // set by the opener
    Ref<ShipCargoItemList> CargoItemList;
    Ref<ShipComponentsItemList> ComponentsList;
    Ref<DockedShipItemList> DockedShipsList;
    Ref<CargoFactoryItemListUI> CargoFactoryList;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<SceneObject> HullSliderRoot;
    Ref<::HullSlider> HullSlider;
    Ref<SceneObject> CargoSliderRoot;
    Ref<CargoUsageSlider> CargoSlider;
    Ref<SceneObject> CapacitorSliderRoot;
    Ref<::CapacitorSlider> CapacitorSlider;
    Ref<Label> CurrentOrderText;
    Ref<Label> AsteroidYieldLabel, AsteroidYieldTypesLabel;

    static std::string GetPilotText(const ::Unit& unit);
    std::string GetPassengersText() const;
    static std::string GetAsteroidYieldTypes(const Asteroid& asteroid);
    Ref<Toggle> GetDefaultToggleOn() const;
    void FactionInfoButtonClick();

protected:
    void awake() override;
    void refresh() override;
};
