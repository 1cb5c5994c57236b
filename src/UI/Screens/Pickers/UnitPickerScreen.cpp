/*
 * Shows units with their name, condition, cargo use and sector, and reports a tapped row or a
 * cancel through UnitPickResult. GetItems turns Units into list items that each carry LocalSector,
 * the point from which a row tells the distance. An item without a unit is a valid choice that
 * stands for none.
 */
#include "UI/Screens/Pickers/UnitPickerScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"

DESCRIBE(UnitPickerItemList) {}
DESCRIBE(UnitPickerItemListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(SectorLabel), REQUIRED(UnitConditionController),
                  REQUIRED(cargoUsageSlider));
}
DESCRIBE(UnitPickerScreen) { schema.Fields(REQUIRED(TitleText), REQUIRED(ItemList), REQUIRED(CancelButton)); }

void UnitPickerItemListItem::Refresh() {
    const Ref<Unit> unit = Item->unit;
    // Set both ways on each refresh, so a row that goes from no unit to a unit gets its details
    // back.
    UnitConditionController->GetObject().SetActive(static_cast<bool>(unit));
    cargoUsageSlider->GetObject().SetActive(static_cast<bool>(unit));
    SectorLabel->GetObject().SetActive(static_cast<bool>(unit));
    if (!unit) {
        NameLabel->SetText("None");
        // Clears the faction colour that an earlier unit may have left on the label.
        NameLabel->SetColour(Colour::White);
        return;
    }
    cargoUsageSlider->RefreshFromCargoBayComponent(unit->GetCargoBayComponent());
    RefreshNameLabel(*unit);
    RefreshSectorLabelText(*unit);
    UnitConditionController->SetLocalUnit(unit);
}

void UnitPickerItemListItem::RefreshNameLabel(Unit& unit) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> owner = unit.GetFaction(), viewer = engine.GetLocalFaction();
    NameLabel->SetText(UnitExtensions::GetFriendlyName(unit, false));
    // Hostility is a relation between two factions, so the neutral colour is used when either the
    // unit's owner or the player's faction is missing.
    NameLabel->SetColour(owner && viewer ? engine.GetFactionHostilityColor(owner, viewer)
                                         : engine.GetAttitudeNeutralColor());
}

void UnitPickerItemListItem::RefreshSectorLabelText(const Unit& unit) {
    const Ref<Sector> sector = unit.GetSector();
    // A unit that is in no sector gets an empty label, not the text of an earlier one.
    SectorLabel->SetText(sector ? TextFormattingHelper::GetSectorNameAndDistance(*sector, Item->LocalSector) : "");
}

void UnitPickerScreen::awake() {
    // A tap on the none row is a pick as well: the flag is true and the item holds no unit,
    // whereas a cancel sends false and no item at all.
    ItemList->ToggleValueOn.Subscribe(*this, [this](auto&, auto& row) { UnitPickResult(*this, true, row.Item); });
    CancelButton->Clicked.Subscribe(*this, &Self::CancelButtonClick);
}

// The none row goes first. Null entries in Units are skipped, as their rows would look just like
// it: with AllowNone on, the units A, null and B give three items, none, A and B.
UnitPickerItemList::Items UnitPickerScreen::GetItems() const {
    UnitPickerItemList::Items items;
    const auto add = [&](Ref<Unit> unit) {
        items.push_back(std::make_shared<UnitPickerItem>(UnitPickerItem{unit, LocalSector}));
    };
    if (AllowNone) add({});
    for (const Ref<Unit>& unit : Units)
        if (unit) add(unit);
    return items;
}

void UnitPickerScreen::CancelButtonClick() {
    // The result goes out before the screen closes, so handlers run while it is still open.
    UnitPickResult(*this, false, {});
    CloseIfCurrent();
}
