#pragma once

#include <span>
#include <vector>

#include "Platform/Scene/Ref.h"
#include "Utils/FlatIntMap.h"

class CargoClass;
class CargoTrader;

// Those of a faction's known markets that buy a cargo, in the order of the list they come from, so that a search for a
// buyer reads only the markets that would take the goods. Each cargo's group is made when it is first asked for, in a
// block of its own that stays put while other groups are made. What a market buys is fixed once it has started (at
// most it loses a price setter, so a group may hold a market that no longer buys and a search still asks each one);
// the list is not, and its owner empties the index whenever the list changes.
class TraderBuyerIndex {
public:
    void Invalidate() { groups.Clear(); }
    std::span<const Ref<CargoTrader>> GetBuyersOf(const CargoClass& cargoClass,
                                                  const std::vector<Ref<CargoTrader>>& traders);

private:
    FlatIntMap<std::vector<Ref<CargoTrader>>> groups;  // by cargo class id
};
