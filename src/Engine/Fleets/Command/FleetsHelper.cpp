/*
 * Filters the local faction's fleets down to those worth listing and sorts them by distance from
 * the player. GetPlayerFleets does the filtering through ShouldShowFleet, and
 * GetOrderedPlayerFleets takes its result and adds the sort keys. The context menu checks stand
 * apart and look at the number of ships alone.
 */
#include "Engine/Fleets/Command/FleetsHelper.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace FleetsHelper {

// With single ships shown a fleet needs at least one ship, otherwise at least two. A null fleet is
// simply not shown.
bool ShouldShowFleet(Ref<Fleet> fleet, bool showSingleShips) {
    return fleet && fleet->IsValid() && fleet->GetLeaderUnit() &&
           fleet->GetShips().size() > (showSingleShips ? 0u : 1u);
}

std::vector<Ref<Fleet>> GetPlayerFleets(bool includeSingleShips) {
    std::vector<Ref<Fleet>> shown;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    // No engine or no local faction gives an empty list, not an error.
    if (!faction) return shown;
    for (const Ref<Fleet>& fleet : faction->GetFleets())
        if (ShouldShowFleet(fleet, includeSingleShips)) shown.push_back(fleet);
    return shown;
}

bool PlayerHasAnyVisibleFleets(bool includeSingleShips) { return !GetPlayerFleets(includeSingleShips).empty(); }

float GetDistanceOfFleetFromLocalUnit(const Fleet& fleet, Ref<Sector> localSector, Vector3 localPosition) {
    constexpr float PerJump = 20000;
    const Ref<Sector> sector = fleet.GetSector();
    // A missing sector on either side counts as 999 jumps, or 19,980,000, which puts such a fleet
    // far down the list.
    const int jumps = sector && localSector ? sector->GetJumpDistanceToAdjustedForDisconnected(*localSector) : 999;
    // Jumps and metres of position share one scale. A fleet one jump away scores 20000 and so
    // comes before one in the same sector at a distance of 25000.
    if (jumps != 0) return static_cast<float>(jumps) * PerJump;
    return glm::distance(fleet.GetSectorPosition(), localPosition);
}

std::vector<Ref<Fleet>> GetOrderedPlayerFleets(bool includeSingleShips) {
    std::vector<Ref<Fleet>> fleets = GetPlayerFleets(includeSingleShips);
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> local = engine.GetLocalUnit();
    const Vector3 position = local ? local->GetSectorPosition() : Vector3();
    // The keys are worked out once for each fleet, so the jump distance is not looked up again for
    // every comparison.
    struct Keyed {
        Ref<Fleet> fleet;
        float distance;
        size_t ships;
        std::string name;
    };
    std::vector<Keyed> keyed;
    for (const Ref<Fleet>& fleet : fleets)
        keyed.push_back({fleet, GetDistanceOfFleetFromLocalUnit(*fleet, engine.GetActiveSector(), position),
                         fleet->GetShips().size(), fleet->Name});
    // Stable, so fleets equal in all three keys keep the faction's order and do not swap places
    // between calls.
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        // Exact comparison is intended to tie here: fleets at the same number of jumps get the
        // same product, and the ship count then decides.
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.ships != b.ships) return a.ships < b.ships;
        return a.name < b.name;
    });
    fleets.clear();
    for (const Keyed& entry : keyed) fleets.push_back(entry.fleet);
    return fleets;
}

bool ShouldShowFleetContextMenu(Ref<Fleet> fleet) { return fleet && fleet->GetShips().size() > 1; }

// A ship without a fleet passes null on and gets no menu.
bool ShouldShowFleetContextMenu(const Unit& unit) { return ShouldShowFleetContextMenu(UnitExtensions::GetFleet(unit)); }

}  // namespace FleetsHelper
