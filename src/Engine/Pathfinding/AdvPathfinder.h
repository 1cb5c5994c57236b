#pragma once

#include <optional>
#include <vector>

#include "Engine/Sectors/WorldNavpoint.h"

class Faction;
class FactionHeatmap;
class Sector;

// Turns a journey into navpoints: the entry and exit of each wormhole that the faction knows, then the destination.
namespace AdvPathfinder {

struct PathfindResult {
    int TotalJumps = -1;
    bool IsSuccess = false;
    float TotalDistance = 0;  // flown; jumps add nothing

    static PathfindResult Success(int jumps, float distance) { return {jumps, true, distance}; }
    static PathfindResult Failure() { return {}; }
};

// Appends to navpoints, or leaves them alone when no route is known.
PathfindResult Pathfind(Sector& startSector, Vector3 startPosition, Sector& endSector, Vector3 endPosition,
                        Faction& faction, std::vector<WorldNavpoint>& navpoints);

// How far a journey runs before it comes out in its last sector, and where: the same for every destination there.
struct SectorEntry {
    float Distance = 0;
    Vector3 Position;
};
// None where a Pathfind into endSector would fail. Distance plus the distance from Position to the destination is the
// TotalDistance of a Pathfind there, to the last bit, without listing the navpoints.
std::optional<SectorEntry> GetRouteIntoSector(Sector& startSector, Vector3 startPosition, Sector& endSector,
                                              Faction& faction);

// Appends a route inside one sector that steers round the heatmap's hot cells.
void SectorPathFind(std::vector<WorldNavpoint>& navpoints, const FactionHeatmap& heatmap, Sector& sector,
                    Vector3 currentPosition, Vector3 targetPosition);

// How far a proposed step turns away from the target: 0 (towards it) to 4.
int GetSimpleCostOfMovement(Vector3 ourPosition, Vector3 targetPosition, Vector3 proposedPosition);

}  // namespace AdvPathfinder
