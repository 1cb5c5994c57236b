#pragma once

#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Platform/Scene/Component.h"

class Fleet;
class Sector;
class Unit;

// Finds the container in a sector that is worth most to a fleet, less the distance to it.
class CollectCargoSearchOperation : public CandidateListSearch<Ref<Unit>> {
public:
    float MaxRange = 1500;

    void InitialiseAndPopulateSearchItem(Fleet& collector, Ref<Sector> sector, Vector3 position);
    Ref<Unit> GetBestCargoUnit() const { return bestCargo; }
    float GetBestScore() const { return bestScore; }

protected:
    virtual bool IsCargoUnitValidTarget(Ref<Unit> cargoUnit) const;

private:
    float GetItemsPerSecond() const override;
    void ProcessNextItem() override;
    void PopulateSearchItems();

    Ref<Fleet> fleet;
    Ref<Sector> sectorTarget;
    Vector3 sectorPosition;
    float largestCargoSpace = 0;  // of one ship with a tractor beam
    Ref<Unit> bestCargo;
    float bestScore = 0;
};
