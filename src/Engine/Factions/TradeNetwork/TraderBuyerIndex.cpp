/*
 * Filters the given markets once per cargo and answers later calls from the stored group, even an
 * empty one. The list is therefore read only on a cargo's first call after Invalidate, which also
 * ends the use of spans handed out before.
 */
#include "Engine/Factions/TradeNetwork/TraderBuyerIndex.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"

std::span<const Ref<CargoTrader>> TraderBuyerIndex::GetBuyersOf(const CargoClass& cargoClass,
                                                                const std::vector<Ref<CargoTrader>>& traders) {
    if (const std::vector<Ref<CargoTrader>>* group = groups.Find(cargoClass.UniqueId)) return *group;
    std::vector<Ref<CargoTrader>> buyers;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader && trader->IsBuyerOf(cargoClass)) buyers.push_back(trader);
    return *groups.TryEmplace(cargoClass.UniqueId, std::move(buyers)).first;
}
