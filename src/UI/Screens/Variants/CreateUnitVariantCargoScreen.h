#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "UI/ScreenBase.h"

class CargoPickerScreen;
class CargoUsageSlider;
class GenericCargoList;
class Image;
class Label;
class Slider;
struct CargoPickerItem;
struct CargoPickerResult;
struct CustomUnitVariant;

// The cargo page of the ship design editor: which ammunition a design carries, and how much, within its class's
// hold. It edits the design's list in place; going back keeps every change.
class CreateUnitVariantCargoScreen : public ScreenBase {
    COMPONENT(CreateUnitVariantCargoScreen, ScreenBase)

public:
    using Row = std::shared_ptr<CargoBayItem>;

    std::shared_ptr<CustomUnitVariant> customUnitVariant;
    Ref<Label> TitleLabel;
    Ref<GenericCargoList> CargoItemList;
    Ref<CargoUsageSlider> cargoUsageSlider;
    Ref<SceneObject> InfoRoot;
    Ref<Label> SelectedLabel, SelectedCargoQuantityText;
    Ref<Image> SelectedCargoIconImage;
    Ref<Slider> SelectedCargoQuantitySlider;
    Ref<Button> AddCargoButton, RemoveCargoButton, CargoInfoButton, AddCargoQuantityButton, DeductCargoQuantityButton,
        AutoAddCargoButton;

    std::shared_ptr<CustomUnitVariant> GetCustomUnitVariant() const { return customUnitVariant; }
    void SetCustomUnitVariant(std::shared_ptr<CustomUnitVariant> value) { customUnitVariant = std::move(value); }

    int GetMaxCountOfCargoItem(const CargoBayItem& item) const;
    int GetSelectedCargoQuantity() const;
    std::vector<std::shared_ptr<CargoPickerItem>> GetAddableCargoItems() const;
    void RefreshCargoUsageSlider();
    void RefreshSelectedItemInfo();
    void RefreshSelectCargoQuantityText();

    void AddCargoButtonClick();
    void RemoveCargoButtonClick();
    void ShowCargoInfo();
    void AutoAddCargoButtonClick();
    void ChangeCargoQuantity(int value);
    void SelectedCargoQuantitySlider_ValueChanged(float value);
    void CargoPickerItemPicked(CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result);

protected:
    void awake() override;
    void refresh() override;

private:
    // The rows stand for the design's items, in the design's order; every change is written back at once.
    void WriteBack();
    std::vector<Row> rows;
};
