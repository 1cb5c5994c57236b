#pragma once

#include "Engine/Sectors/WorldNavpoint.h"
#include "Platform/Scene/Component.h"

// The length of a route between sectors, in jumps and distance, or that there is none.
struct PathfindResult {
    int TotalJumps = -1;
    bool IsSuccess = false;
    float TotalDistance = 0;

    static PathfindResult Failure() { return {}; }
    static PathfindResult Success(int jumps, float distance) { return {jumps, true, distance}; }
};

// Finds the route with the fewest jumps between two places, whatever anybody has discovered.
class PathFinder : public Component {
    COMPONENT(PathFinder, Component)

public:
    bool DisconnectedGraphErrorShow = false;  // the warning is given once

    // Puts the route in front of `navpoints`: each gate, its exit on the far side, and last the end position.
    bool PathfindIgnoringIntel(Sector& startSector, Vector3 startSectorPosition, Sector& endSector,
                               Vector3 endSectorPosition, std::vector<WorldNavpoint>& navpoints,
                               bool includeUnstableWormholes);
};
