/*
 * Scores the units of each searched sector and offers those with a score to the base search, which
 * spreads from sector to sector. The overrides here decide which units are queued, which gates may
 * be crossed and how a unit is scored. The rearming variant adds trading ships and an extra test.
 */
#include "Engine/Fleets/Searches/UnitSearchOperation.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

void UnitSearchOperation::InitialiseAndStartSearch(Ref<Sector> startSector, Ref<Sector> home, Vector3 startPosition,
                                                   Ref<Faction> searcher, int maxJumpDistance) {
    homeSector = home;
    Start(startSector, startPosition, searcher, maxJumpDistance);
}

void UnitSearchOperation::QueueUnitsInSector(Sector& sector) { QueueUnitsOfType(sector, UnitType::Station); }

// The faction must have entered the gate and know a way from home. Jumps count from home, not from
// the start, and a negative limit admits no neighbour.
bool UnitSearchOperation::CanSearchNeighbour(const SectorNeighbour& neighbour) const {
    if (!faction->Intel->HasWormholeBeenEntered(neighbour.ConnectingGate)) return false;
    const int jumps = faction->Intel->GetMinSectorJumpCount(homeSector, neighbour.sector);
    return jumps >= 0 && jumps <= MaxJumpDistance;
}

void UnitSearchOperation::Consider(Unit& unit, float distanceFromEntry) {
    if (const std::optional<float> score = ScoreUnit(unit, distanceFromEntry)) Offer(unit, *score, distanceFromEntry);
}

// Negated so that nearer scores higher: -200 beats -500.
std::optional<float> UnitSearchOperation::ScoreUnit(Unit& unit, float distance) const {
    return CustomScorer ? CustomScorer(unit, distance) : -distance;
}

void RearmAtNearestSearchOperation::QueueUnitsInSector(Sector& sector) {
    UnitSearchOperation::QueueUnitsInSector(sector);
    for (const Ref<Unit>& ship : sector.GetUnitsByType(UnitType::Ship))
        if (UnitExtensions::IsEquipmentTrader(*ship)) searchItems.push_back(ship);
}

std::optional<float> RearmAtNearestSearchOperation::ScoreUnit(Unit& unit, float distance) const {
    // Tested before scoring, so a CustomScorer cannot bring back a refused location.
    if (!ActiveRearmOrder::IsRearmLocationValid(unit, LocalFleet, ShipHullTypes, *faction)) return std::nullopt;
    return UnitSearchOperation::ScoreUnit(unit, distance);
}
