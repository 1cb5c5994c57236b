/*
 * Builds sorted copies of cargo lists, from one hold or summed over a fleet, and leaves the holds
 * unchanged.
 */
#include "UI/UIHelper.h"

#include <algorithm>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"

namespace UIHelper {
namespace {

std::vector<CargoBayItem> BulkiestFirst(std::vector<CargoBayItem> items) {
    // The stable sort keeps items of equal load in the order they came in.
    std::ranges::stable_sort(items, std::greater<>(), [](const CargoBayItem& item) { return item.GetLoad(); });
    return items;
}

}  // namespace

std::vector<CargoBayItem> GetCargoItems(const CargoBayComponent& cargoBayComponent) {
    return BulkiestFirst(cargoBayComponent.GetCargoItems());
}

std::vector<CargoBayItem> GetCargoItems(const Fleet& fleet) {
    std::vector<CargoBayItem> totals;
    for (const Ref<UnitComponentHolder>& ship : fleet.GetShips()) {
        const Ref<CargoBayComponent> hold = ship ? ship->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!hold) continue;
        for (const CargoBayItem& item : hold->GetCargoItems()) {
            if (!item.cargoClass) continue;
            // Classes are matched by id, not by pointer. Holds with 10 and 5 of one class give a
            // single entry of 15: the first is copied into the totals, and the second adds to that
            // copy.
            const auto total = std::ranges::find_if(totals, [&](const CargoBayItem& known) {
                return known.cargoClass && known.cargoClass->UniqueId == item.cargoClass->UniqueId;
            });
            if (total != totals.end())
                total->Quantity += item.Quantity;
            else
                totals.push_back(item);
        }
    }
    return BulkiestFirst(std::move(totals));
}

}  // namespace UIHelper
