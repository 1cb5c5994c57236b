#pragma once

#include <optional>
#include <vector>

#include "Platform/Scene/Ref.h"

class FactionAIBase;
class Sector;

// Scores the sectors along a faction's border, a few per frame, for the one most worth taking.
class FactionEmpireExpansionSearch {
public:
    bool ScoreControlledSectors = true;  // off: sectors that anyone holds are passed over

    void Initialise(FactionAIBase& owner);
    void Process();
    void ProcessItems(int processCount);
    void ProcessUntilCompletion();

    bool HasFinished() const { return searchItems.empty(); }
    Ref<FactionAIBase> GetFactionAI() const { return factionAI; }
    Ref<Sector> GetBestSector() const { return bestSector; }
    float GetBestSectorScore() const { return bestSectorScore; }

private:
    std::optional<float> ScoreSector(Sector& sector) const;

    Ref<FactionAIBase> factionAI;
    std::vector<Ref<Sector>> searchItems;  // scored from the back
    Ref<Sector> bestSector;
    float bestSectorScore = 0;
};
