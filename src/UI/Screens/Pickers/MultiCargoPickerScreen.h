#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class CargoClass;
class Image;

// A cargo to choose, and how much of it is to be had, where that is known.
struct MultiCargoPickerItem {
    Ref<CargoClass> cargoClass;
    std::optional<int> QuantityAvailable;
    std::string AvailableText = "available";
};

struct MultiCargoPickerResult {
    std::vector<Ref<CargoClass>> CargoClasses;  // in the order they were selected
};

class MultiCargoPickerList : public ScrollList<std::shared_ptr<MultiCargoPickerItem>> {
    COMPONENT(MultiCargoPickerList, ScrollList)
};

class MultiCargoPickerListItem : public ScrollListItem<std::shared_ptr<MultiCargoPickerItem>> {
    COMPONENT(MultiCargoPickerListItem, ScrollListItem)

public:
    Ref<Image> CargoIconImage;
    Ref<Label> NameLabel;

    void Refresh() override;
    std::string GetNameText() const;
};

// Chooses several kinds of cargo. It never closes itself, not even on Cancel: that is up to its opener.
class MultiCargoPickerScreen : public EngineScreen {
    COMPONENT(MultiCargoPickerScreen, EngineScreen)

public:
    Ref<Label> TitleLabel;
    Ref<MultiCargoPickerList> CargoPickerList;
    Ref<Button> OkButton, CancelButton;
    MultiCargoPickerList::Items Items;
    Event<MultiCargoPickerScreen&, const std::optional<MultiCargoPickerResult>&> Finished;  // none when cancelled

    void OkButtonClick();
    void CancelButtonClick() { Finished(*this, std::nullopt); }

protected:
    void awake() override;
    void refresh() override { CargoPickerList->SetItems(Items); }
    void update() override;
};
