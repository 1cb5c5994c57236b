#pragma once

#include <optional>
#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;

// Chooses where the next passengers of a station want to go, scoring a few candidates each frame.
class PassengerManagerDestinationSearch {
public:
    int MaxJumpDistance = 10;
    int MaxSectorsConsidered = 3;

    void Initialise(Unit& station);
    void Process();  // one frame's share
    void ProcessUntilCompletion();
    bool HasFinished() const { return searchItems.empty(); }
    std::optional<float> ScoreUnit(Ref<Unit> candidate) const;

    Ref<Unit> GetBestDestinationUnit() const { return bestDestinationUnit; }
    float GetBestDestinationUnitScore() const { return bestDestinationUnitScore; }

private:
    void PopulateSearchItems(Unit& station);
    int GetItemsToProcess() const;
    void ProcessItems(int processCount);
    void ProcessNextItem();

    Ref<Faction> faction;
    std::vector<Ref<Unit>> searchItems;
    Ref<Unit> bestDestinationUnit;
    float bestDestinationUnitScore = 0;
};
