/*
 * Decides which units can be sold as sector intel and what knowing them costs, at the prices in
 * the current game settings. A batch costs the sum of its single prices. Nothing here takes
 * payment or reveals a unit.
 */
#include "Engine/Factions/Intel/IntelHelper.h"

#include "Common/Units/StationPurpose.h"
#include "Engine/Factions/Intel/SectorIntelSettings.h"
#include "Engine/Player/INotices.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace IntelHelper {

bool CanPlayerBuySectorIntelOnUnit(const Unit& unit) {
    if (!unit.IsDiscoverableType() || UnitExtensions::IsShip(unit) || unit.GetUnitType() == UnitType::Cargo)
        return false;
    // A unit without a class counts as having no purpose, and so passes the test below.
    const StationPurpose purpose = unit.GetUnitClass() ? unit.GetUnitClass()->stationPurpose : StationPurpose::None;
    return purpose != StationPurpose::Satellite && purpose != StationPurpose::Defence;
}

int GetCostToDiscoverUnit(const Unit& unit, Ref<Faction> buyingFaction) {
    // The buyer is tested first, or a missing buyer would match a unit without a faction and make
    // it free.
    if (buyingFaction && unit.GetFaction() == buyingFaction) return 0;
    const SectorIntelSettings& prices = *GameSettings::Current().sectorIntelSettings;
    switch (unit.GetUnitType()) {
        case UnitType::Asteroid: return prices.BuyIntelCostPerAsteroid;
        case UnitType::Station:
            return UnitExtensions::IsMinorStation(unit) ? prices.BuyIntelCostPerTurret : prices.BuyIntelCostPerStation;
        case UnitType::Wormhole: return prices.BuyIntelCostPerWormhole;
        default: return prices.BuyIntelCostMiscCost;
    }
}

int GetCostToDiscoverUnits(const std::vector<Ref<Unit>>& units, Ref<Faction> buyingFaction) {
    int total = 0;
    // Null entries cost nothing, and a unit listed twice is charged twice.
    for (const Ref<Unit> unit : units)
        if (unit) total += GetCostToDiscoverUnit(*unit, buyingFaction);
    return total;
}

void AddIntelPurchasedQuickMessage() { Notices::Show("Intel added to database"); }

}  // namespace IntelHelper
