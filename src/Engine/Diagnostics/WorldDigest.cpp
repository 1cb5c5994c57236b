/*
 * Folds the world into one number by mixing sector ids, then the units found in each sector, and
 * lastly faction credits. Each step depends on the hash so far, so the order of the engine's lists
 * matters as much as their contents.
 */
#include "Engine/Diagnostics/WorldDigest.h"

#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"

std::uint64_t WorldDigest(EngineKVO& engine) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](std::int64_t value) { hash = (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211ull; };
    // Every unit by its sector, in order of id: one pass over the units rather than one for every sector.
    std::unordered_map<Ref<Sector>, std::vector<Ref<Unit>>> unitsBySector;
    // Units in no sector are left out.
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        if (const Ref<Sector> sector = unit->GetSector()) unitsBySector[sector].push_back(unit);
    }
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        mix(sector->UniqueId);
        // The unordered map is only looked up, never walked, so its own order cannot affect the
        // digest.
        const auto found = unitsBySector.find(sector);
        if (found == unitsBySector.end()) continue;
        for (const Ref<Unit>& unit : found->second) {
            const Vector3 position = unit->GetSectorPosition();
            mix(unit->GetUniqueId());
            mix(unit->GetFaction() ? unit->GetFaction()->UniqueId : -1);
            // Rounding hides small drift: 10.2 and 10.4 both mix as 10.
            mix(RoundToInt(position.x));
            mix(RoundToInt(position.z));
        }
    }
    for (const Ref<Faction>& faction : engine.GetFactions()) mix(faction->GetCredits());
    return hash;
}
