/*
 * Spreads out from a start sector through its wormholes, ordered by the distance travelled.
 * StartSearchItem opens a sector: the derived class queues its units, and its neighbours join the
 * waiting sectors. Process then works through the units within its budget, and ProcessNextItem
 * passes the known, intact ones to Consider, which reports back through Offer. Once a sector's
 * units are used up, OnNoMoreSearchItems ends the search or opens the next sector.
 */
#include "Engine/Fleets/Searches/SectorExpandingSearch.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"

void SectorExpandingSearch::Start(Ref<Sector> startSector, Vector3 startPosition, Ref<Faction> searcher,
                                  int maxJumpDistance) {
    faction = searcher;
    MaxJumpDistance = maxJumpDistance;
    StartSearchItem({startSector, 0, startPosition, 0});
    searchItemsInitialCount = searchItems.size();
    if (searchItems.empty()) OnNoMoreSearchItems();
}

void SectorExpandingSearch::Process(float elapsedTime) {
    if (hasFinished) return;
    for (int budget = GetBudget(GetItemsPerSecond(), elapsedTime); budget > 0 && !searchItems.empty(); --budget)
        ProcessNextItem();
    // At most one new sector is opened per call, and budget left over from the old one is not
    // spent on it.
    if (searchItems.empty()) OnNoMoreSearchItems();
}

void SectorExpandingSearch::StartSearchItem(const UnitSearchSectorItem& item) {
    if (!faction || !faction->Intel || !item.sector) return;
    // Set before the calls below, because overrides such as
    // MineSearchOperation::CanSearchNeighbour read it.
    currentSectorItem = item;
    QueueUnitsInSector(*item.sector);
    for (const SectorNeighbour& neighbour : item.sector->GetNeighbours()) {
        if (searchedSectors.contains(neighbour.sector->UniqueId) || !neighbour.IsStableConnection() ||
            !CanSearchNeighbour(neighbour))
            continue;
        const Wormhole& gate = *neighbour.ConnectingGate;
        // The way so far plus the stretch from the entry point to the gate; the passage itself
        // adds nothing. 300 travelled and 120 to the gate give 420, queued with priority -420 so
        // that shorter ways rank higher.
        const float distance =
            item.DistanceToThisSector + Distance(item.EntrySectorPosition, gate.GetUnit()->GetSectorPosition());
        remainingSectorsToSearch.Enqueue(
            {neighbour.sector, distance, gate.GetTargetSectorPosition(), item.JumpDistanceToThisSector + 1}, -distance);
    }
    searchedSectors.insert(item.sector->UniqueId);
}

void SectorExpandingSearch::QueueUnitsOfType(Sector& sector, UnitType type) {
    std::ranges::copy(sector.GetUnitsByType(type), std::back_inserter(searchItems));
}

void SectorExpandingSearch::ProcessNextItem() {
    const Ref<Unit> unit = TakeNextItem();
    if (faction && unit && unit->IsValidAndNotDestroyed() && faction->Intel->IsUnitDiscovered(unit))
        Consider(*unit, Distance(currentSectorItem.EntrySectorPosition, unit->GetSectorPosition()));
}

void SectorExpandingSearch::Offer(Unit& unit, float score, float distance) {
    // bestScore starts at the lowest float, so negative scores such as those of
    // MineSearchOperation are accepted. A tie keeps the earlier unit.
    if (score <= bestScore) return;
    result = unit;
    bestScore = score;
    bestDistance = distance;
}

void SectorExpandingSearch::OnNoMoreSearchItems() {
    // With SearchAllSectors set, a result does not stop the search; it goes on until no sector is
    // waiting. The result can still be empty at the end.
    if ((result && !SearchAllSectors) || remainingSectorsToSearch.IsEmpty())
        hasFinished = true;
    else
        StartSearchItem(remainingSectorsToSearch.Dequeue().Value);
}
