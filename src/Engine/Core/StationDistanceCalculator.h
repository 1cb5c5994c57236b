#pragma once

#include <cstdint>
#include <unordered_map>

#include "Platform/Scene/Component.h"

class PathFinder;
class Sector;
class Unit;
struct WorldNavpoint;

// Remembers travel distances between pairs of units that do not move.
class StationDistanceCache : public Component {
    COMPONENT(StationDistanceCache, Component)

public:
    std::optional<float> GetCachedDistance(const Unit& a, const Unit& b) const;
    void CacheDistance(const Unit& a, const Unit& b, float distance);
    void Clear() { cachedDistances.clear(); }

private:
    std::unordered_map<std::uint64_t, float> cachedDistances;
};

// Measures the distance to fly between two places, by stable wormholes. There is none without a route.
class StationDistanceCalculator : public Component {
    COMPONENT(StationDistanceCalculator, Component)

public:
    Ref<StationDistanceCache> stationDistanceCache;
    Ref<PathFinder> pathFinder;

    std::optional<float> GetDistance(Ref<Unit> a, Ref<Unit> b);  // cached
    std::optional<float> CalculateDistance(Unit& a, Unit& b) const;
    std::optional<float> CalculateDistance(Sector& startSector, Vector3 startSectorPosition, Sector& endSector,
                                           Vector3 endSectorPosition) const;

    // The length of the leg that ends at each waypoint; a jump counts nothing.
    static std::vector<float> CalculateLegDistances(Vector3 startSectorPosition,
                                                    const std::vector<WorldNavpoint>& waypoints);
    static float CalculateWaypointsDistance(Vector3 startSectorPosition, const std::vector<WorldNavpoint>& waypoints);
};
