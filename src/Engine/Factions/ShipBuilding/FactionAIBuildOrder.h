#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;
class UnitClass;
class UnitShipTrader;

// The next ship that a faction means to buy, and where.
struct FactionAIBuildOrder {
    double CreationTime = 0;  // scenario time
    Ref<UnitClass> unitClass;
    Ref<Unit> ShipyardUnit;
    Ref<UnitShipTrader> ShipTrader;
    int RpCost = 0;
    int CreditsCost = 0;

    bool IsValid(Faction& builder) const;
};

// A batch of ships and what it costs in requisition points.
struct FactionAIBuildInfo {
    double CreationTime = 0;  // scenario time
    int RpCost = 0;
    std::vector<Ref<UnitClass>> UnitClasses;

    static FactionAIBuildInfo Create();
    std::string ToString() const;
};

// A class of unit with its weight in a random choice.
struct FactionBuildUnitType {
    Ref<UnitClass> unitClass;
    float Weight = 0;
};
