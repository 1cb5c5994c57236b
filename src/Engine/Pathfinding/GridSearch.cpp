/*
 * Does the bookkeeping of a cheapest-first grid search: cells are queued with their total cost,
 * taken back cheapest first, and traced to the start by GetPathTo. Nodes stay in one growing list,
 * so an index into it serves both as queue entry and as link to the previous node. QueueSectorNode
 * checks neither bounds nor visits, so ask Contains and IsVisited first.
 */
#include "Engine/Pathfinding/GridSearch.h"

#include <algorithm>
#include <stdexcept>

bool GridSearch::Contains(WorldPoint cell) const {
    return cell.X >= 0 && cell.X < cellsAcross && cell.Z >= 0 && cell.Z < cellsAcross;
}

void GridSearch::QueueSectorNode(WorldPoint cell, int previousNodeIndex, float totalCost, WorldPoint movement) {
    const int index = GetVisitedCount();
    nodes.push_back({previousNodeIndex, index, cell, totalCost, movement});
    visited[cell.X + cell.Z * cellsAcross] = true;
    // Negated, so that the lowest cost gets the highest priority.
    frontier.Enqueue(index, -totalCost);
}

bool GridSearch::IsExhausted() const { return takenCount == GetVisitedCount(); }

SectorPathNode GridSearch::TakeCheapest() {
    constexpr int MaxTakenNodes = 99999;
    // Compared before counting: 99999 takes succeed and the next one throws.
    if (takenCount++ >= MaxTakenNodes) throw std::runtime_error("Infinite loop detected in pathfinder");
    return nodes[frontier.Dequeue().Value];
}

std::vector<SectorPathNode> GridSearch::GetPathTo(const SectorPathNode& last) const {
    std::vector<SectorPathNode> path{last};
    while (path.back().PreviousNodeIndex >= 0) path.push_back(nodes[path.back().PreviousNodeIndex]);
    std::ranges::reverse(path);
    return path;
}

WorldPoint GridSearch::GetSimplifiedMovement(Vector3 movement) {
    constexpr float DeadZone = 0.001f;
    const auto sign = [](float value) { return value > DeadZone ? 1 : value < -DeadZone ? -1 : 0; };
    return {sign(movement.x), sign(movement.z)};
}

int GridSearch::GetCityBlockDistance(WorldPoint a, WorldPoint b) { return std::abs(a.X - b.X) + std::abs(a.Z - b.Z); }
