#pragma once

#include "UI/EngineScreen.h"

class CargoClass;
class CargoUsageSlider;
class Image;
class Label;
class ShipCargoItemList;
class Slider;
class Unit;

// What a unit has in its hold, and what the player can do with one cargo of it: eject some into space, unpack a kit
// into a unit beside the ship, or look up its prices and details.
class UnitCargoScreen : public EngineScreen {
    COMPONENT(UnitCargoScreen, EngineScreen)

public:
    Ref<Image> CargoIconImage;
    Ref<Label> UnitNameText, EjectCargoQuantityLabel, SelectedLabel;
    Ref<Button> DeployButton, EjectButton, InfoButton, PricesButton;
    Ref<::CargoUsageSlider> CargoUsageSlider;
    Ref<SceneObject> EjectCargoRoot, InfoRoot;
    Ref<Slider> EjectCargoSlider;  // the share of the selected cargo to eject, 0 to 1
    Ref<ShipCargoItemList> ItemList;
    Ref<Unit> sourceUnit;
    bool NavigateBackWhenUnitInvaild = false;

    Ref<Unit> GetSourceUnit() const { return sourceUnit; }
    void SetSourceUnit(Ref<Unit> value) { sourceUnit = value; }

    // Actions
    int GetEjectCargoQuantity() const;  // at least 1 of a held cargo; all of it with the slider at 1
    void EjectSelectedQuantity();
    void DeployCargo();
    void ShowPrices();
    void ShowCargoInfo();

    // Rules
    bool CanDeployCargo(std::string& message) const;  // the message is empty where there is nothing to tell
    static float GetDeployableRadius(const CargoClass& cargoClass);
    bool IsSelectedItemDeployable() const;
    bool CanEjectCargo() const;
    bool UnitsInvalid() const;

    void RefreshSelectedItemInfo();
    void RefreshEjectQuantity();

protected:
    void awake() override;
    void onEnable() override;
    void refresh() override;
    void update() override;

private:
    Ref<CargoClass> GetSelectedClass() const;

    float lastCargoBayChangeTime = 0;  // the hold's change time as last seen, game time
};
