#pragma once

#include "Engine/Fleets/Searches/SectorExpandingSearch.h"

// Finds a near asteroid. Distances are blurred so that miners spread over a field.
class MineSearchOperation : public SectorExpandingSearch {
public:
    void InitialiseAndStartSearch(Ref<Sector> startSector, Vector3 startPosition, Ref<Faction> searcher,
                                  int maxJumpDistance) {
        Start(startSector, startPosition, searcher, maxJumpDistance);
    }
    float GetBestMineDistance() const { return GetBestDistance(); }

private:
    float GetItemsPerSecond() const override;
    void QueueUnitsInSector(Sector& sector) override;
    bool CanSearchNeighbour(const SectorNeighbour& neighbour) const override;
    void Consider(Unit& unit, float distanceFromEntry) override;
};
