#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/EngineScreen.h"

class Button;
class CargoBayComponent;
class CargoPickerScreen;
class CargoUsageSlider;
class GenericCargoList;
class Image;
class Label;
class Slider;
class Unit;
struct CargoPickerItem;
struct CargoPickerResult;

// Rewrites any unit's hold in god mode: adds any class that still fits, steps or slides a quantity within what fits,
// removes a class. Rows are copies; the hold changes only when a step, an addition or a removal writes to it.
class ChangeUnitCargoScreen : public EngineScreen {
    COMPONENT(ChangeUnitCargoScreen, EngineScreen)

public:
    using Row = std::shared_ptr<CargoBayItem>;

    Ref<Image> SelectedCargoIconImage;
    Ref<Label> TitleLabel;
    Ref<CargoUsageSlider> cargoUsageSlider;
    Ref<Button> RemoveCargoButton;
    Ref<Label> SelectedCargoQuantityText;
    Ref<Slider> SelectedCargoQuantitySlider;
    Ref<Button> CargoInfoButton;
    Ref<SceneObject> InfoRoot;
    Ref<GenericCargoList> CargoItemList;
    Ref<Label> SelectedLabel;
    Ref<Unit> unit;
    Ref<Button> AddCargoButton, AddCargoQuantityButton, DeductCargoQuantityButton;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value) { unit = value; }

    int GetMaxCountOfCargoItem(const CargoBayItem& row) const;
    int GetSelectedCargoQuantity() const;
    std::vector<std::shared_ptr<CargoPickerItem>> GetAddableCargoItems() const;
    void ChangeCargoQuantity(int value);
    void SelectedCargoQuantitySlider_ValueChanged(float value);
    void AddCargoButtonClick();
    void CargoPickerItemPicked(CargoPickerScreen& sender, const std::optional<CargoPickerResult>& result);
    void RemoveCargoButtonClick();
    void ShowCargoInfo();

protected:
    void awake() override;
    void refresh() override;

private:
    Ref<CargoBayComponent> GetHold() const;
    void RefreshSelectedItemInfo();
    void RefreshSelectCargoQuantityText();
    void RefreshCargoUsageSlider();
};

// The god mode's cargo panel: empties the hold of the player's unit or the HUD's target, or opens the editor.
class CargoOptions : public Component {
    COMPONENT(CargoOptions, Component)

public:
    Ref<Toggle> TargetLocalUnitToggle;
    Ref<Toggle> TargetCurrentTargetToggle;  // the other half of the pair; nothing reads it
    Ref<Button> ChangeCargoButton, RemoveCargoButton;

    Ref<Unit> GetTargetUnit() const;
    Ref<CargoBayComponent> GetTargetCargoBayComponent() const;
    void RemoveCargoButtonClick();
    void ChangeCargoButtonClick();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

// Fills the hold of the unit beside it with 999 of every kind of cargo, whatever its capacity.
class UnitMassiveCargoLoadout : public Component {
    COMPONENT(UnitMassiveCargoLoadout, Component)

public:
    void Apply();
};
