#include "Engine/AutoTurrets/HostileScan.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"

bool HostileScan::IsWorthwhile(const Unit& unit) {
    constexpr double maxSightingAge = 30;  // seconds
    // Asked of most units every frame in hypersleep. The sector keeps the latest sightings of hostiles there by the
    // factions that made them most lately, on the line of its id, and mostly answers at once; the faction's intel,
    // one of a thousand in a large universe, is read only where the sector has forgotten the faction among others.
    const Sector* sector = unit.GetSector().Get();
    if (!sector) return false;
    const Ref<Faction> faction = unit.GetFaction();
    const std::optional<bool> told = FactionIntel::SectorTellsRecentHostilesBy(*sector, faction, maxSightingAge);
    if (told == false || !faction || !faction->Intel) return false;
    return told.has_value() || faction->Intel->SectorHasRecentHostiles(unit.GetSector(), maxSightingAge);
}

void HostileScan::RequestWorthwhileReads(const Unit& unit) {
    if (const Sector* sector = unit.GetSectorRef().Get()) sector->RequestHostileSightings();
    if (const Faction* faction = unit.GetFaction().Get()) RequestLine(&faction->Intel);
}

std::vector<Ref<Unit>> HostileScan::FindHostiles(const Unit& unit, float radius, LayerMask mask) {
    if (radius <= 0) return {};  // a unit without such turrets has a negative range

    // The units are found by the tags that their colliders keep, so a known neighbour's collider is not read again.
    const Ref<Faction> faction = unit.GetFaction();
    std::vector<Ref<Unit>> hostiles;
    for (const Ref<Unit>& other : FindUnitsAround(*unit.GetSector(), unit.GetObject().GetPosition(), radius, mask))
        if (other->GetFaction() != faction && faction->IsHostileTo(*other)) hostiles.push_back(other);
    return hostiles;
}
