#pragma once

#include <optional>

#include "Engine/Heatmaps/TraderHeatmapModule.h"

class Fleet;

// Walks the places where rich traders were seen, one per step, for the best one within an outlaw fleet's reach.
class OutlawTraderHeatmapSearch {
public:
    explicit OutlawTraderHeatmapSearch(Fleet& raiders);

    bool IsSearching() const;
    void ProcessSearch();
    Ref<Fleet> GetFleet() const { return fleet; }
    const std::optional<TraderHeatmapTarget>& GetBestTarget() const { return bestTarget; }

private:
    Ref<Fleet> fleet;
    Ref<Sector> homeSector;
    size_t nextIndex = 0;
    std::optional<TraderHeatmapTarget> bestTarget;
    float bestScore = 0;
};
