#pragma once

#include <limits>
#include <set>

#include "Common/Units/UnitType.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Platform/Scene/Component.h"
#include "Utils/PriorityQueue.h"

class Faction;
class Sector;
class Unit;
struct SectorNeighbour;

// A sector on the way out from the start of a search.
struct UnitSearchSectorItem {
    Ref<Sector> sector;
    float DistanceToThisSector = 0;
    Vector3 EntrySectorPosition;
    int JumpDistanceToThisSector = 0;
};

// Looks for the best unit that a faction knows of, one sector at a time and the nearest first. Each object serves
// one search.
class SectorExpandingSearch : public QueuedSearch<Ref<Unit>> {
public:
    int MaxJumpDistance = std::numeric_limits<int>::max();
    bool SearchAllSectors = false;  // otherwise the first sector with a result is the last

    void Process(float elapsedTime) override;
    Ref<Unit> GetResult() const { return result; }
    float GetBestDistance() const { return bestDistance; }

protected:
    virtual void QueueUnitsInSector(Sector& sector) = 0;
    virtual bool CanSearchNeighbour(const SectorNeighbour& neighbour) const = 0;
    virtual void Consider(Unit& unit, float distanceFromEntry) = 0;

    void Start(Ref<Sector> startSector, Vector3 startPosition, Ref<Faction> searcher, int maxJumpDistance);
    void QueueUnitsOfType(Sector& sector, UnitType type);
    void Offer(Unit& unit, float score, float distance);

    Ref<Faction> faction;
    UnitSearchSectorItem currentSectorItem;

private:
    void ProcessNextItem() override;
    void StartSearchItem(const UnitSearchSectorItem& item);
    void OnNoMoreSearchItems();

    std::set<int> searchedSectors;
    PriorityQueue<UnitSearchSectorItem, float> remainingSectorsToSearch;
    Ref<Unit> result;
    float bestScore = std::numeric_limits<float>::lowest();
    float bestDistance = std::numeric_limits<float>::lowest();
};
