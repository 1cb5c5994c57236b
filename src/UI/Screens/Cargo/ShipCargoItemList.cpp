/*
 * Turns the contents of a hold into sorted row records, matches them with those already listed,
 * and draws each row from its record.
 */
#include "UI/Screens/Cargo/ShipCargoItemList.h"

#include <utility>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(ShipCargoItemList) {}
DESCRIBE(ShipCargoListItem) {
    schema.Fields(REQUIRED(Icon), REQUIRED(NameLabel), REQUIRED(QuantityLabel), FIELD(VolumeLabel));
}

ShipCargoItemList::Items ShipCargoItemList::GetCargoItems(const CargoBayComponent& hold) {
    Items items;
    // Entries without a cargo class are left out. The rest are copied, so writing to a row's
    // record does not alter the hold.
    for (const CargoBayItem& item : hold.GetCargos())
        if (item.cargoClass) items.push_back(std::make_shared<CargoBayItem>(item));
    // Stable, so that cargoes of equal load keep the hold's order and their rows do not trade
    // places between refreshes.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->GetLoad() > b->GetLoad(); });
    return items;
}

void ShipCargoItemList::SetItems(Items items) {
    ScrollList::SetItems(KeepListedRecords(std::move(items), [](const CargoBayItem& listed, const CargoBayItem& item) {
        // The class alone identifies a record; comparing quantities would lose the row whenever
        // the amount changed.
        return listed.cargoClass == item.cargoClass;
    }));
}

void ShipCargoListItem::Refresh() {
    if (!Item || !Item->cargoClass) return;
    Icon->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item->cargoClass));
    NameLabel->SetText(Item->cargoClass->ClassName);
    QuantityLabel->SetText(TextFormattingHelper::FormatCargoAmount(Item->Quantity));
    if (VolumeLabel) VolumeLabel->SetText(TextFormattingHelper::FormatCargoVolume(Item->GetLoad()));
}
