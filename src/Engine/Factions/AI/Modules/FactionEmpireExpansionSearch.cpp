/*
 * Gathers the sectors just beyond a faction's border, then scores them in instalments and
 * remembers the best one. Initialise must come first, as it fills the list and drops the result of
 * an earlier search. Until HasFinished is true, the best sector is only the best so far.
 */
#include "Engine/Factions/AI/Modules/FactionEmpireExpansionSearch.h"

#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"

void FactionEmpireExpansionSearch::Initialise(FactionAIBase& owner) {
    factionAI = owner;
    bestSector = {};
    bestSectorScore = 0;
    searchItems.clear();

    const Faction& faction = *owner.GetFaction();
    // A sector that touches several held ones is listed once for each. An equal score from such a
    // repeat replaces nothing, since ProcessItems asks for a strictly higher one.
    for (const Ref<Sector> held : faction.GetControlledSectors())
        for (const SectorNeighbour& link : held->GetNeighbours())
            if (link.IsStableConnection() && link.sector->GetControllingFaction() != faction &&
                faction.Intel->CanTraverseIntoNeighbour(link, true))
                searchItems.push_back(link.sector);

    const Ref<Sector> home = faction.GetHomeSector();
    if (home && !home->GetControllingFaction()) searchItems.push_back(home);
}

void FactionEmpireExpansionSearch::Process() {
    // With 10 items per second and a frame of 0.02 seconds, 0.2 is rounded up to 1.
    ProcessItems(std::max(
        1,
        CeilToInt(GameSettings::Current().performanceSettings->EmpireAIExpansionSearchItemsPerSecond * Time::Delta())));
}

void FactionEmpireExpansionSearch::ProcessUntilCompletion() { ProcessItems(MaxInt); }

void FactionEmpireExpansionSearch::ProcessItems(int processCount) {
    for (; processCount > 0 && !HasFinished(); --processCount) {
        const Ref<Sector> sector = searchItems.back();
        searchItems.pop_back();
        const std::optional<float> score = ScoreSector(*sector);
        // The first scored sector is taken even when its score is negative; the initial 0 is no
        // threshold.
        if (score && (!bestSector || *score > bestSectorScore)) {
            bestSector = sector;
            bestSectorScore = *score;
        }
    }
}

std::optional<float> FactionEmpireExpansionSearch::ScoreSector(Sector& sector) const {
    const Faction& faction = *factionAI->GetFaction();
    const Ref<Faction> holder = sector.GetControllingFaction();
    if (holder && !ScoreControlledSectors) return std::nullopt;

    // A rival's sector at Aggression 0.5 and opinion -0.4 starts at 0 + 2 = 2, an unclaimed one at
    // 1 and the faction's own at 0.
    float score = 0;
    if (!holder)
        score = 1;
    else if (holder != faction)
        score = 5 * (2 * faction.Aggression - 1) - 5 * faction.GetOpinion(holder);
    if (sector.HasPlanets()) score += 10;
    if (sector.HasAsteroidClusters()) score += 5;

    // A sector that rounds off the territory is worth more than one that sticks out of it.
    for (const SectorNeighbour& link : sector.GetNeighbours()) {
        if (!link.IsStableConnection() || !faction.Intel->IsSectorDiscovered(link.sector)) continue;
        const Ref<Faction> neighbour = link.sector->GetControllingFaction();
        score += !neighbour ? -0.2f : neighbour == faction ? 0.5f : -0.5f;
    }
    return score;
}
