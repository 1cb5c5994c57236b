/*
 * Offers ship classes and raises UnitClassPicked for the first selected one when the player
 * confirms. The classes come from UnitClassFilter if the opener set it, and otherwise from a
 * default set of ordinary ships that is gathered anew at each refresh.
 */
#include "UI/Screens/Pickers/UnitClassPickerScreen.h"

#include <algorithm>

#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"

namespace {

std::vector<Ref<UnitClass>> GetOrdinaryShipClasses() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Without an engine the classes come from those the game controller has loaded, so the picker
    // also works when no game is running.
    std::vector<Ref<UnitClass>> classes =
        engine ? engine->GetUnitClasses() : GameController::Instance()->GetLoadedUnitClasses();
    // One failed test is enough to drop a class: what stays is a usable ship of the normal type
    // that is seeded in the sandbox and is not a barebones one.
    std::erase_if(classes, [](const Ref<UnitClass>& ship) {
        return ship->unitType != UnitType::Ship || ship->shipType != ShipType::Normal || !ship->IsUsable ||
               !ship->SeedInSandbox || ship->IsBarebonesShip();
    });
    // Pairs compare by series order first and price second, so (1, 900) comes before (2, 100). The
    // sort is stable, so classes equal in both keep the order they came in.
    std::ranges::stable_sort(classes, {}, [](const Ref<UnitClass>& ship) {
        return std::pair(ship->unitSeries->DisplayOrder, ship->SaleCost);
    });
    return classes;
}

}  // namespace

DESCRIBE(UnitClassPickerList) {}
DESCRIBE(UnitClassPickerListItem) { schema.Fields(REQUIRED(NameLabel), REQUIRED(ClassLabel), REQUIRED(ShipImage)); }
DESCRIBE(UnitClassPickerScreen) {
    schema.Fields(REQUIRED(TitleText), REQUIRED(unitClassPickerList), REQUIRED(ConfirmButton));
}

void UnitClassPickerListItem::Refresh() {
    if (!Item) return NameLabel->SetText("");
    ShipImage->SetSprite(Item->GetIconSprite());
    NameLabel->SetText(Item->GetClassAndSeriesName(false));
    // Ships of other types get an empty text, so that no classification from an earlier item stays
    // in the row.
    ClassLabel->SetText(Item->shipType == ShipType::Normal ? ShipBuyScreen::GetUnitClassification(*Item->UnitPrefab)
                                                           : "");
}

void UnitClassPickerScreen::awake() { ConfirmButton->Clicked.Subscribe(*this, &Self::ConfirmButtonClick); }

void UnitClassPickerScreen::refresh() {
    // A given filter is shown as it is, neither sorted nor thinned out. An empty vector gives an
    // empty list; only a missing one brings the default set.
    unitClassPickerList->SetItems(UnitClassFilter ? *UnitClassFilter : GetOrdinaryShipClasses());
}

void UnitClassPickerScreen::ConfirmButtonClick() {
    // With nothing selected the click raises no event.
    if (const Ref<UnitClass> selected = unitClassPickerList->GetFirstSelectedItem()) UnitClassPicked(*selected);
}
