#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class CargoClass;
class Image;
class Label;
class Slider;

// One kind of cargo on offer, with the amounts that may be picked.
struct CargoPickerItem {
    Ref<CargoClass> cargoClass;
    int MinQuantiy = 0;
    int MaxQuantity = 0;                      // also the amount shown as available
    std::string AvailableText = "available";  // the word after the amount
};

struct CargoPickerResult {
    Ref<CargoClass> cargoClass;
    int Quantity = 0;
};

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
