#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Image;
class UnitClass;

// The ship classes to choose from.
class UnitClassPickerList : public ScrollList<Ref<UnitClass>> {
    COMPONENT(UnitClassPickerList, ScrollList)
};

class UnitClassPickerListItem : public ScrollListItem<Ref<UnitClass>> {
    COMPONENT(UnitClassPickerListItem, ScrollListItem)

public:
    Ref<Label> NameLabel, ClassLabel;
    Ref<Image> ShipImage;

    void Refresh() override;
};

// Chooses a ship class. It stays open after a pick; what comes next is up to its opener.
class UnitClassPickerScreen : public ScreenBase {
    COMPONENT(UnitClassPickerScreen, ScreenBase)

public:
    Ref<Label> TitleText;
    Ref<UnitClassPickerList> unitClassPickerList;
    Ref<Button> ConfirmButton;
    std::optional<std::vector<Ref<UnitClass>>> UnitClassFilter;  // none offers every ordinary ship
    Event<UnitClass&> UnitClassPicked;

    void ConfirmButtonClick();

protected:
    void awake() override;
    void refresh() override;
};
