/*
 * Answers questions about the whole universe by going through the engine's units, factions and
 * sectors anew on each call, keeping no results of its own. The public functions are thin:
 * abandoned counts and values share one filter, the bounty board lookups share one sector search,
 * and the net worth totals share one sum. Costs therefore grow with the size of the universe,
 * which matters to code that asks often.
 */
#include "Engine/Core/EngineExtensions.h"

#include "Common/Factions/FactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Units/Unit.h"

namespace EngineExtensions {
namespace {

// Limit for the lookups that take no distance from their caller.
constexpr int BountyBoardSearchJumps = 4;

// Drops empty references, destroyed units and units with a faction, so the callers can use each
// entry without testing it again.
std::vector<Ref<Unit>> FindAbandoned(const EngineKVO& engine, UnitType type) {
    std::vector<Ref<Unit>> units = engine.GetUnitsByType(type);
    std::erase_if(units, [](Ref<Unit> unit) { return !unit || !unit->IsValidAndNotDestroyed() || unit->GetFaction(); });
    return units;
}

Ref<FactionBountyBoard> BoardOfController(const Sector& sector) {
    return sector.GetControllingFaction() ? sector.GetControllingFaction()->GetBountyBoard() : nullptr;
}

// The search stops at sectors whose controlling faction has a board, so a nearer sector without
// one is passed over. With onlyKnownToPlayer an undiscovered sector is passed over too. No start
// or no match within maxJumps gives null.
Ref<FactionBountyBoard> FindNearestBoard(Ref<Sector> start, int maxJumps, bool onlyKnownToPlayer) {
    if (!start) return {};
    const SectorResult nearest =
        SectorFinder::FindNearestSectorWithinJumpDistanceOfSimple(*start, maxJumps, false, [&](Sector& sector) {
            return BoardOfController(sector) &&
                   (!onlyKnownToPlayer || SectorExtensions::IsDiscoveredByLocalFaction(sector));
        });
    return nearest.sector ? BoardOfController(*nearest.sector) : nullptr;
}

// The comparison with ofBandits selects one side or the other. With a bandit worth 200 and two
// other factions worth 500 and 300, true gives 200 and false gives 800. Factions not valid in the
// game count on neither side.
int64_t SumNetWorth(const EngineKVO& engine, bool ofBandits) {
    int64_t total = 0;
    for (const Ref<Faction>& faction : engine.GetFactions())
        if (faction && faction->IsValidInGame() && (faction->factionType == FactionType::Bandit) == ofBandits)
            total += faction->GetCachedNetWorth();
    return total;
}

}  // namespace

int AbandonedCargoCount(EngineKVO& engine) { return static_cast<int>(FindAbandoned(engine, UnitType::Cargo).size()); }

int AbandonedStationCount(EngineKVO& engine) {
    return static_cast<int>(FindAbandoned(engine, UnitType::Station).size());
}

int AbandonedShipCount(EngineKVO& engine) { return static_cast<int>(FindAbandoned(engine, UnitType::Ship).size()); }

int64_t AbandonedCargoValue(EngineKVO& engine) {
    // Summed in 64 bits, since many containers together can exceed the range of an int.
    int64_t value = 0;
    for (const Ref<Unit>& container : FindAbandoned(engine, UnitType::Cargo))
        value += container->CargoComponent->GetCreditsValue();
    return value;
}

int64_t AbandonedShipValue(EngineKVO& engine) {
    int64_t value = 0;
    for (const Ref<Unit>& ship : FindAbandoned(engine, UnitType::Ship)) value += ship->CalculateCurrentMoneyValue();
    return value;
}

Ref<FactionBountyBoard> GetNearestBountyBoardToPlayer(EngineKVO& engine, int maxJumpDistance) {
    return FindNearestBoard(engine.GetLocalPlayerSector(), maxJumpDistance, true);
}

Ref<FactionBountyBoard> GetNearestBountyBoardToPlayerSector(EngineKVO& engine) {
    return GetNearestBountyBoardToPlayer(engine, BountyBoardSearchJumps);
}

Ref<FactionBountyBoard> GetNearestBountyBoardToSector(Ref<Sector> sourceSector) {
    return FindNearestBoard(sourceSector, BountyBoardSearchJumps, false);
}

int64_t GetTotalNonBanditNetWorth(EngineKVO& engine) { return SumNetWorth(engine, false); }

int64_t GetTotalBanditNetWorth(EngineKVO& engine) { return SumNetWorth(engine, true); }

}  // namespace EngineExtensions
