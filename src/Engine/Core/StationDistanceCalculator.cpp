/*
 * Measures travel distance along a route instead of a straight line. GetDistance looks in the
 * cache, and on a miss has the path finder build a route, adds up its legs and stores the sum. The
 * CalculateDistance overloads go past the cache, so they suit places that change. The static leg
 * functions need no path finder and also serve code that already has a route.
 */
#include "Engine/Core/StationDistanceCalculator.h"

#include <numeric>

#include "Engine/Sectors/PathFinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Units/Unit.h"
#include "Utils/Helper.h"
#include "Utils/LogWrapper.h"

DESCRIBE(StationDistanceCache) {}

std::optional<float> StationDistanceCache::GetCachedDistance(const Unit& a, const Unit& b) const {
    const auto found = cachedDistances.find(Helper::PairId(a.GetUniqueId(), b.GetUniqueId()));
    return found == cachedDistances.end() ? std::nullopt : std::optional(found->second);
}

// An entry stays until Clear, so a distance stored for a unit that later moves would go on being
// returned.
void StationDistanceCache::CacheDistance(const Unit& a, const Unit& b, float distance) {
    cachedDistances[Helper::PairId(a.GetUniqueId(), b.GetUniqueId())] = distance;
}

DESCRIBE(StationDistanceCalculator) { schema.Fields(REQUIRED(stationDistanceCache), REQUIRED(pathFinder)); }

std::optional<float> StationDistanceCalculator::GetDistance(Ref<Unit> a, Ref<Unit> b) {
    if (!a || !b) {
        if (LogWrapper::LogMsgs) Log::Error("StationDistanceCalculator: Provided with null unit");
        return std::nullopt;
    }
    if (a == b) return 0;
    if (const auto cached = stationDistanceCache->GetCachedDistance(*a, *b)) return cached;

    const std::optional<float> distance = CalculateDistance(*a, *b);
    // A failure is not stored, so the next request for the same pair searches for a route again.
    if (distance)
        stationDistanceCache->CacheDistance(*a, *b, *distance);
    else if (LogWrapper::LogMsgs)
        Log::Error("StationDistanceCalculator: Failed to calculate distance from {0} to {1}", a, b);
    return distance;
}

std::optional<float> StationDistanceCalculator::CalculateDistance(Unit& a, Unit& b) const {
    if (!a.GetSector() || !b.GetSector()) return std::nullopt;
    return CalculateDistance(*a.GetSector(), a.GetSectorPosition(), *b.GetSector(), b.GetSectorPosition());
}

std::optional<float> StationDistanceCalculator::CalculateDistance(Sector& startSector, Vector3 startSectorPosition,
                                                                  Sector& endSector, Vector3 endSectorPosition) const {
    std::vector<WorldNavpoint> route;
    if (!pathFinder->PathfindIgnoringIntel(startSector, startSectorPosition, endSector, endSectorPosition, route,
                                           false))
        return std::nullopt;
    return CalculateWaypointsDistance(startSectorPosition, route);
}

std::vector<float> StationDistanceCalculator::CalculateLegDistances(Vector3 startSectorPosition,
                                                                    const std::vector<WorldNavpoint>& waypoints) {
    std::vector<float> legs;
    Vector3 from = startSectorPosition;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // Positions in different sectors share no origin, so the step between them has no
        // meaningful length. A route of 300 to a wormhole, the jump, then 200 beyond gives legs of
        // 300, 0 and 200.
        const bool isJump = i > 0 && waypoints[i].sector != waypoints[i - 1].sector;
        legs.push_back(isJump ? 0 : Distance(from, waypoints[i].SectorPosition));
        // This moves on after a jump too, so the next leg is measured from the arrival point in
        // the new sector.
        from = waypoints[i].SectorPosition;
    }
    return legs;
}

float StationDistanceCalculator::CalculateWaypointsDistance(Vector3 startSectorPosition,
                                                            const std::vector<WorldNavpoint>& waypoints) {
    const std::vector<float> legs = CalculateLegDistances(startSectorPosition, waypoints);
    return std::accumulate(legs.begin(), legs.end(), 0.0f);
}
