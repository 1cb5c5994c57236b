/*
 * Holds public counters and a set of sector ids whose size is the visited count, so each sector
 * counts once.
 */
#pragma once

#include <cstdint>
#include <set>

#include "Platform/Scene/Component.h"

class Sector;

// The player's personal records, kept in saved games.
class GamePlayerStats : public Component {
    COMPONENT(GamePlayerStats, Component)

public:
    std::int64_t TotalBountyClaimed = 0;
    int ShipsMinedToDeath = 0;

    void AddVisitedSector(const Sector& sector);
    // Sectors visited before count as new again after this.
    void ClearVisitedSectors() { visitedSectorIds.clear(); }
    int GetSectorsVisitedCount() const { return static_cast<int>(visitedSectorIds.size()); }
    const std::set<int>& GetVisistedSectorIds() const { return visitedSectorIds; }

private:
    std::set<int> visitedSectorIds;
};
