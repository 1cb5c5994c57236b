/*
 * Steps through the engine's shared list of trader sightings and keeps the best for one fleet,
 * judged by score less a cost per jump from home. Only an index into the list is held between
 * steps.
 */
#include "Engine/Factions/AI/Types/OutlawTraderHeatmapSearch.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"

namespace {

constexpr float OpinionThatSparesTraders = 0.1f;
constexpr float LurkPenaltyPerJump = 0.2f;

const std::vector<TraderHeatmapTarget>& GetTraderSightings() {
    return EngineKVO::Instance()->GetTraderHeatmapModule().GetTargets();
}

}  // namespace

OutlawTraderHeatmapSearch::OutlawTraderHeatmapSearch(Fleet& raiders)
    : fleet(raiders), homeSector(raiders.GetHomeSectorOrCurrent()) {}

// The size is read afresh each time, so a list that shrinks between steps ends the search and is
// not read past its end.
bool OutlawTraderHeatmapSearch::IsSearching() const { return nextIndex < GetTraderSightings().size(); }

void OutlawTraderHeatmapSearch::ProcessSearch() {
    if (!IsSearching()) return;
    const TraderHeatmapTarget& sighting = GetTraderSightings()[nextIndex++];
    const Faction& outlaws = *fleet->GetFaction();
    if (!sighting.TargetFaction || sighting.TargetFaction == outlaws) return;
    if (outlaws.GetEffectiveOpinionOrNull(sighting.TargetFaction).value_or(0) >= OpinionThatSparesTraders) return;

    const int jumps = outlaws.Intel->GetMinSectorJumpCount(homeSector, sighting.sector);
    // A negative jump count is treated as out of reach.
    if (jumps < 0 || jumps > fleet->Settings->MaxJumpDistance) return;
    // A sighting worth 1 at three jumps falls to 0.4 and loses to one worth 0.5 in the home
    // sector.
    const float score = sighting.Score - LurkPenaltyPerJump * jumps;
    if (!bestTarget || score > bestScore) {
        // Stores a copy, so the result does not depend on the shared list staying unchanged.
        bestTarget = sighting;
        bestScore = score;
    }
}
