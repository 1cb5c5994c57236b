#pragma once

#include <array>

#include "Math/Vector.h"
#include "Utils/PriorityQueue.h"

// A cell of a square grid, or a step between two.
struct WorldPoint {
    int X = 0;
    int Z = 0;

    bool operator==(const WorldPoint&) const = default;
    WorldPoint operator+(WorldPoint step) const { return {X + step.X, Z + step.Z}; }
};

struct SectorPathNode {
    int PreviousNodeIndex = -1;  // -1 at the start
    int Index = 0;
    WorldPoint Cell;
    float TotalCost = 0;
    WorldPoint Movement;  // the step that entered the cell
};

// The frontier of a cheapest-first search over a square grid, in which a cell is queued at most once.
class GridSearch {
public:
    static constexpr std::array<WorldPoint, 8> Moves{
        {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};

    explicit GridSearch(int size) : cellsAcross(size), visited(static_cast<std::size_t>(size) * size) {}

    bool Contains(WorldPoint cell) const;
    bool IsVisited(WorldPoint cell) const { return visited[cell.X + cell.Z * cellsAcross]; }
    int GetVisitedCount() const { return static_cast<int>(nodes.size()); }
    void QueueSectorNode(WorldPoint cell, int previousNodeIndex, float totalCost, WorldPoint movement);
    bool IsExhausted() const;
    SectorPathNode TakeCheapest();
    std::vector<SectorPathNode> GetPathTo(const SectorPathNode& last) const;  // from the start node on

    // The signs of a vector's x and z, with a small dead zone.
    static WorldPoint GetSimplifiedMovement(Vector3 movement);
    static int GetCityBlockDistance(WorldPoint a, WorldPoint b);

private:
    int cellsAcross;
    std::vector<bool> visited;
    std::vector<SectorPathNode> nodes;
    PriorityQueue<int, float> frontier;
    int takenCount = 0;
};
