#pragma once

#include <functional>
#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Faction;
class PatrolOrder;
class Sector;
class Unit;

// The shape of a patrol route. Ranges include both ends.
struct PatrolRouteOptions {
    int MinSectors = 1;
    int MaxSectors = 1;
    int MinNodesInSector = 1;
    int MaxNodesInSector = 1;
    int MaxJumpDistance = -1;  // negative: no limit
    bool ConsiderStationsAsNodes = false;
    std::function<bool(const Unit&)> StationNodeChecker;  // narrows the stations, when given
};

// Makes patrols that wander from a sector into its known neighbours, past friendly stations and gates.
namespace PatrolRouteCreator {
PatrolOrder& CreatePatrolObjective(Faction& faction, Sector& startSector, const PatrolRouteOptions& options);
PatrolOrder& CreatePatrolThroughSectors(Faction& faction, const std::vector<Ref<Sector>>& sectors,
                                        const PatrolRouteOptions& options);
int DrawSectorCount(const PatrolRouteOptions& options, int limit);
std::vector<Vector3> GetPossibleSectorPosition(Sector& sector, Faction& faction, int count,
                                               const PatrolRouteOptions& options);
std::vector<Ref<Sector>> GetPatrolNeighbours(Faction& faction, Sector& sector, int maxJumpDistance);
std::vector<Ref<Unit>> GetKnownFriendlyStationsInSector(Sector& sector, Faction& faction,
                                                        const std::function<bool(const Unit&)>& stationNodeChecker);
}  // namespace PatrolRouteCreator
