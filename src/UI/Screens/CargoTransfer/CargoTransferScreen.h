#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/EngineScreen.h"

class AdvancedCargoUsageSlider;
class CargoBayComponent;
class CargoTransferScreen;
class Label;
class ShipCargoItemList;
class Unit;

// A proposed move of one cargo: positive units go from the left unit to the right one.
struct CargoTransferData {
    std::shared_ptr<CargoBayItem> Item;
    int TransferUnits = 0;

    float GetTransferVolume() const;
};

// One side of the transfer: a unit, its hold and what the transfer would do to it.
class CargoTransferUnitController : public Component {
    COMPONENT(CargoTransferUnitController, Component)

public:
    Ref<ShipCargoItemList> ItemList;
    Ref<Label> ShipNameText;
    Ref<Label> TransferText;  // may be none
    Ref<AdvancedCargoUsageSlider> CargoUsageSlider;
    int TransferMultiplier = -1;  // the left side loses what the transfer moves, the right side (+1) gains it

    Ref<::Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<::Unit> value);
    Ref<CargoBayComponent> GetCargoBayComponent() const;

    void Refresh(const std::optional<CargoTransferData>& transferData);
    void RefreshTransferDisplay(const std::optional<CargoTransferData>& transferData);
    bool CanDoTransfer(const CargoTransferData& transferData) const;
    void DoTransfer(const CargoTransferData& transferData);
    int GetTransferUnits(const CargoTransferData& data) const { return data.TransferUnits * TransferMultiplier; }
    float GetTransferLoad(const CargoTransferData& data) const;
    float GetCargoUsage() const;
    static std::string GetTransferText(int amount);

private:
    Ref<::Unit> unit;
};

// A step of the transfer: its own number of units, negative for right to left.
class CargoTransferButton : public Component {
    COMPONENT(CargoTransferButton, Component)

public:
    Ref<CargoTransferScreen> TransferScreen;  // the screen above it when none
    int TransferQuantity = 1;

    void OnClick();

protected:
    void OnCreated() override;
};

// Moves cargo between two units, free of charge. It closes when they drift apart or one is lost.
class CargoTransferScreen : public EngineScreen {
    COMPONENT(CargoTransferScreen, EngineScreen)

public:
    bool NavigateBackWhenUnitInvaild = false;
    Ref<CargoTransferUnitController> LeftTransferController, RightTransferController;
    Ref<Button> TransferButton, ClearTransferButton;
    Ref<SceneObject> TransferLeftButtonsRoot, TransferRightButtonsRoot;

    void SetUnits(Ref<Unit> left, Ref<Unit> right);
    const std::optional<CargoTransferData>& GetCurrentItem() const { return currentItem; }

    void AddToTransfer(int count);
    void ClampTransferQuantity();
    bool CanDoTransfer() const;
    void TransferButtonOnClick();
    void ClearTransferButtonClick();
    void DoTransfer();
    void RefreshTransferDisplay();
    bool TooFarFromTarget() const;
    bool UnitsInvalid() const;

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void OnSelectionChanged(CargoTransferUnitController& changed);
    void KeepSelection();
    bool HoldsChanged() const;

    std::optional<CargoTransferData> currentItem;
    Ref<CargoTransferUnitController> selectedSide;  // whose list holds the current item
    bool isRelisting = false;
    float leftSideLastCargoBayChangedTime = 0, rightSideLastCargoBayChangedTime = 0;
};
