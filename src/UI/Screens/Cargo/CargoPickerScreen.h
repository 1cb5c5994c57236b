#pragma once

#include "Engine/Cargo/CargoPickerItem.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class CargoClass;
class Image;
class Label;
class Slider;

// The kinds of cargo on offer, one row each with its icon, name and the amount available.
class CargoPickerList : public ScrollList<std::shared_ptr<CargoPickerItem>> {
    COMPONENT(CargoPickerList, ScrollList)
};

class CargoPickerListItem : public ScrollListItem<std::shared_ptr<CargoPickerItem>> {
    COMPONENT(CargoPickerListItem, ScrollListItem)

public:
    Ref<Image> CargoIconImage;
    Ref<Label> NameLabel;

    void Refresh() override;
};

// Chooses one kind of cargo and, if asked, an amount of it. It reports the choice and leaves closing to its opener.
class CargoPickerScreen : public EngineScreen {
    COMPONENT(CargoPickerScreen, EngineScreen)

public:
    Event<CargoPickerScreen&, const std::optional<CargoPickerResult>&> Finished;  // none when cancelled
    std::vector<std::shared_ptr<CargoPickerItem>> Items;
    Ref<CargoPickerList> cargoPickerList;
    Ref<Slider> CargoAmountSlider;
    Ref<Button> OkButton, CancelButton;
    Ref<Label> SliderQuantityLabel, TitleLabel;
    bool AutoSetCargoAmountSliderToMax = true;  // false starts the amount at the minimum
    bool AllowPickQuantity = true;

    void SetCargoAmountSliderDefaultValue();
    void OkButtonClick();
    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void RefreshSlider();
    void RefreshQuantityLabel();
    int GetSliderQuantity() const;
};
