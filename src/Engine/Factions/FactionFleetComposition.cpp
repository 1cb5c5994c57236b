/*
 * Keeps running totals of a faction's normal ships, so that strategy shares and average size can
 * be read without walking the fleet. AddUnit and RemoveUnit both go through Count with opposite
 * signs, so a removal undoes an addition as long as the ship's class figures haven't changed in
 * between. Compile starts again from zero.
 */
#include "Engine/Factions/FactionFleetComposition.h"

#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

FactionFleetComposition::FactionFleetComposition(Faction& owner) : faction(owner) {}

bool FactionFleetComposition::ShouldConsiderUnitClass(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship && unitClass.shipType == ShipType::Normal;
}

void FactionFleetComposition::AddUnit(const Unit& ship) { Count(ship, 1); }

void FactionFleetComposition::RemoveUnit(const Unit& ship) { Count(ship, -1); }

void FactionFleetComposition::Count(const Unit& ship, int sign) {
    const UnitClass& shipClass = *ship.GetUnitClass();
    if (!ShouldConsiderUnitClass(shipClass)) return;

    // A ship can serve several strategies: with a cost of 10 and an effectiveness of 0.5 it adds 5
    // to that strategy.
    for (const ShipPurposeItem& purpose : shipClass.ShipPurposes)
        rpByFactionStrategy[purpose.factionStrategy] += sign * purpose.Effectiveness * shipClass.RpCost;
    totalFactionShipRp = std::max(0, totalFactionShipRp + sign * shipClass.RpCost);
    totalShipSize += sign * shipClass.RelativeShipSaleCost;
    numShips += sign;
}

void FactionFleetComposition::Compile() {
    *this = FactionFleetComposition(*faction);
    for (const Ref<Unit> ship : faction->GetUnitsByType(UnitType::Ship))
        if (ship) AddUnit(*ship);
}

float FactionFleetComposition::GetPercentageOf(FactionStrategy strategy) const {
    const auto found = rpByFactionStrategy.find(strategy);
    // The test for zero keeps an empty fleet from dividing by zero.
    return found == rpByFactionStrategy.end() || totalFactionShipRp == 0 ? 0 : found->second / totalFactionShipRp;
}

float FactionFleetComposition::GetAverageShipSize() const {
    return numShips > 0 && totalShipSize > 0 ? totalShipSize / numShips : 0;
}
