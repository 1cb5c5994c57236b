#pragma once

#include <functional>

#include "Common/Units/ShipHullType.h"
#include "Engine/Fleets/Searches/SectorExpandingSearch.h"

class Fleet;

// Finds the best station, by default the nearest, within a number of jumps of a home sector.
class UnitSearchOperation : public SectorExpandingSearch {
public:
    int SearchesPerSeconds = 50;
    std::function<std::optional<float>(Unit&, float distance)> CustomScorer;  // no score rejects the unit

    void InitialiseAndStartSearch(Ref<Sector> startSector, Ref<Sector> home, Vector3 startPosition,
                                  Ref<Faction> searcher, int maxJumpDistance);

protected:
    void QueueUnitsInSector(Sector& sector) override;
    virtual std::optional<float> ScoreUnit(Unit& unit, float distance) const;

private:
    float GetItemsPerSecond() const override { return static_cast<float>(SearchesPerSeconds); }
    bool CanSearchNeighbour(const SectorNeighbour& neighbour) const override;
    void Consider(Unit& unit, float distanceFromEntry) override;

    Ref<Sector> homeSector;
};

// Finds the nearest equipment dealer, station or ship, that will take a fleet in.
class RearmAtNearestSearchOperation : public UnitSearchOperation {
public:
    std::vector<ShipHullType> ShipHullTypes;
    Ref<Fleet> LocalFleet;

protected:
    void QueueUnitsInSector(Sector& sector) override;
    std::optional<float> ScoreUnit(Unit& unit, float distance) const override;
};
