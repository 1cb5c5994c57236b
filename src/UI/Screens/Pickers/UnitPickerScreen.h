#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class CargoUsageSlider;
class Sector;
class Unit;
class UnitConditionControllerUI;

// A unit to choose, and the sector it is in.
struct UnitPickerItem {
    Ref<Unit> unit;  // none for the row that stands for no unit
    Ref<Sector> LocalSector;
};

class UnitPickerItemList : public ScrollList<std::shared_ptr<UnitPickerItem>> {
    COMPONENT(UnitPickerItemList, ScrollList)
};

class UnitPickerItemListItem : public ScrollListItem<std::shared_ptr<UnitPickerItem>> {
    COMPONENT(UnitPickerItemListItem, ScrollListItem)

public:
    Ref<Label> NameLabel, SectorLabel;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<CargoUsageSlider> cargoUsageSlider;

    void Refresh() override;

private:
    void RefreshNameLabel(Unit& unit);
    void RefreshSectorLabelText(const Unit& unit);
};

// Chooses one of the given units with a tap. It stays open after a pick; what comes next is up to its opener.
class UnitPickerScreen : public ScreenBase {
    COMPONENT(UnitPickerScreen, ScreenBase)

public:
    Ref<Label> TitleText;
    Ref<UnitPickerItemList> ItemList;
    Ref<Button> CancelButton;
    std::vector<Ref<Unit>> Units;
    Ref<Sector> LocalSector;  // where distances are counted from
    bool AllowNone = true;
    Event<UnitPickerScreen&, bool, std::shared_ptr<UnitPickerItem>> UnitPickResult;

    void CancelButtonClick();

protected:
    void awake() override;
    void refresh() override { ItemList->SetItems(GetItems()); }

private:
    UnitPickerItemList::Items GetItems() const;
};
