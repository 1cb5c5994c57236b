/*
 * Holds the widget references, the source fleet and the time of the last bay change seen; the text
 * and quantity getters compute from the fleet and the list selection on each call.
 */
#pragma once

#include "UI/EngineScreen.h"

class CargoClass;
class CargoUsageSlider;
class Fleet;
class Image;
class Label;
class ShipCargoItemList;
class Slider;

// The cargo of all of a fleet's ships: a total per cargo, which ships carry the one selected, and ejecting it.
class FleetCargoScreen : public EngineScreen {
    COMPONENT(FleetCargoScreen, EngineScreen)

public:
    static constexpr size_t MostShipsListed = 8;

    Ref<ShipCargoItemList> ItemList;
    // The leading :: is needed because the member has the same name as its class.
    Ref<::CargoUsageSlider> CargoUsageSlider;
    Ref<Label> UnitNameText, SelectedLabel, ShipCargoText, EjectCargoQuantityLabel;
    Ref<SceneObject> InfoRoot, EjectCargoRoot;
    Ref<Image> CargoIconImage;
    Ref<Slider> EjectCargoSlider;
    Ref<Button> EjectButton, InfoButton, PricesButton;
    Ref<Fleet> sourceFleet;
    // While this is false, an invalid fleet does not make update() leave the screen.
    bool NavigateBackWhenSourceInvaild = false;

    Ref<Fleet> GetSourceFleet() const { return sourceFleet; }
    // Only stores the fleet; the widgets follow at the next refresh().
    void SetSourceFleet(Ref<Fleet> value) { sourceFleet = value; }
    bool SourceInvalid() const;
    bool CanEjectCargo() const { return true; }
    int GetEjectCargoQuantity() const;
    void EjectSelectedQuantity();
    float GetLastCargoBayChangeTime() const;
    std::string GetShipCargoText() const;
    void RefreshShipCargoText();
    void ShowCargoInfo();
    void ShowPrices();

protected:
    void awake() override;
    void refresh() override;
    void onEnable() override;
    void update() override;

private:
    Ref<CargoClass> GetSelectedClass() const;
    void RefreshSelected();
    void RefreshEjectQuantityLabel();
    void RefreshPricesButton();

    // Written by refresh() and compared in update() to detect newer changes.
    float lastCargoBayChangeTime = 0;
};
