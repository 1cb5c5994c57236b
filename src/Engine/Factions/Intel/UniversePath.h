#pragma once

#include <vector>

#include "Engine/Pathfinding/UniversePathNode.h"

// A route that a faction knows, from its first sector to its last.
struct UniversePath {
    int Jumps = 0;
    std::vector<UniversePathNode> Nodes;  // Jumps + 1 of them
};
