#include "Engine/NpcPathfinding/NpcPathfinder.h"

#include <algorithm>
#include <cstring>

#include "Engine/Fleets/Fleet.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Pathfinding/GridSearch.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"

namespace {

constexpr float BlockedTargetCostThreshold = 0.5f;  // a dearer cell is no place to start or end
constexpr float FirstTurnCostMultiplier = 8;        // a ship cannot turn on the spot

Vector2 GridDirection(int x, int z) { return Normalized(Vector2(x, z)); }

// A ship flies straight from one cell's middle to the next, so a diagonal step passes the shared corner of the two
// cells beside it: with a station's hull in either, the way would lead the ship along the hull's edge, and into it.
bool CutsCornerOfObstacle(const NpcPathfindingController& grid, WorldPoint from, WorldPoint move) {
    return move.X != 0 && move.Z != 0 &&
           (!grid.IsCellPassable(from + WorldPoint{move.X, 0}) || !grid.IsCellPassable(from + WorldPoint{0, move.Z}));
}

}  // namespace

std::vector<Vector3> NpcPathfinder::GetPathSectorPositions(Vector3 start, Vector3 end, Vector3 currentForward) const {
    std::vector<Vector3> path;
    WorldPoint startCell = grid.GetCellIndicesFromSectorPosition(start);
    const WorldPoint endCell = grid.GetCellIndicesFromSectorPosition(end);
    if (!grid.IsCellIndexInGrid(startCell)) {
        const std::optional<Vector3> crossing = grid.GetGridIntersectionSectorPosition(start, end);
        if (!crossing) return {end};
        path.push_back(*crossing);
        startCell = grid.GetCellIndicesFromSectorPosition(*crossing);
    }

    // A start that lies in an obstacle, as one carried ahead of a ship that faces it does, is moved off it on the side
    // the ship is on: a path from the far side would lead the ship into the obstacle. An end that lies in one moves to
    // the first free cell the walk comes to; a fleet's way ends at its slot, which already lies on the free cell
    // nearest it (GetNearestReachableSectorPosition).
    const Vector3 direction = Normalized(end - start);
    const Vector3 shipPosition = unit ? unit->GetSectorPosition() : start;
    SectorPathFind(MoveOffObstacle(startCell, direction, shipPosition),
                   MoveOffObstacle(endCell, direction, std::nullopt), currentForward, path);
    if (!grid.IsCellIndexInGrid(endCell)) path.push_back(end);
    return path;
}

WorldPoint NpcPathfinder::MoveOffObstacle(WorldPoint cell, Vector3 directionOfTravel,
                                          std::optional<Vector3> nearestTo) const {
    cell = grid.ClampCellIndices(cell);
    return grid.GetCost(unit, fleet, cell, directionOfTravel) > BlockedTargetCostThreshold
               ? FindNearestPassableGridCell(cell, nearestTo, nullptr)
               : cell;
}

// The walk takes the cells ring by ring round the start, each ring in the order in which a walk from cell to cell over
// the eight steps first comes to its cells. Of a ring's cheap cells the first in that order would lie to the same side
// of an obstacle whatever side it is approached from, so the ring is read to its end; the next ring is queued only
// when this one has none.
WorldPoint NpcPathfinder::FindNearestPassableGridCell(WorldPoint start, std::optional<Vector3> nearestTo,
                                                      FreeCellAnswer* reads) const {
    NpcPathfindingController::FreeCellWalk& walk = grid.GetFreeCellWalk();
    const std::size_t cellCount = static_cast<std::size_t>(grid.CellsAcross) * grid.CellsAcross;
    if (walk.queuedBy.size() != cellCount || ++walk.walk == 0) {
        walk.queuedBy.assign(cellCount, 0);
        walk.walk = 1;
    }
    const auto queue = [&](WorldPoint cell, std::vector<WorldPoint>& ring) {
        walk.queuedBy[grid.GetCellIndex(cell)] = walk.walk;
        ring.push_back(cell);
    };
    const auto squaredDistance = [&](WorldPoint cell) {
        return LengthSquared(WithY(grid.GetCellCenterSectorPosition(cell) - *nearestTo, 0));
    };
    walk.ring.clear();
    queue(start, walk.ring);
    while (!walk.ring.empty()) {
        std::optional<WorldPoint> found;
        float foundDistance = 0;
        for (const WorldPoint cell : walk.ring) {
            const bool blocked = grid.GetCost(unit, fleet, cell, Axis::Forward) >= BlockedTargetCostThreshold;
            if (reads) NoteRead(grid.GetCellInfo(cell), *reads);
            if (blocked) continue;
            if (!nearestTo) return cell;
            const float distance = squaredDistance(cell);
            if (!found || distance < foundDistance) {
                found = cell;
                foundDistance = distance;
            }
        }
        if (found) return *found;
        walk.nextRing.clear();
        for (const WorldPoint cell : walk.ring) {
            for (const WorldPoint move : GridSearch::Moves) {
                const WorldPoint neighbour = cell + move;
                if (grid.IsCellIndexInGrid(neighbour) && walk.queuedBy[grid.GetCellIndex(neighbour)] != walk.walk)
                    queue(neighbour, walk.nextRing);
            }
        }
        std::swap(walk.ring, walk.nextRing);
    }
    return start;
}

Vector3 NpcPathfinder::GetNearestReachableSectorPosition(Vector3 position) const {
    const WorldPoint cell = grid.GetCellIndicesFromSectorPosition(position);
    if (!grid.IsCellIndexInGrid(cell) || grid.GetCost(unit, fleet, cell, Axis::Forward) < BlockedTargetCostThreshold)
        return position;
    // A slot inside a station whose fleet waits for its ship lies still, and asks the same every frame until the grid
    // is built again: the walk's answer holds while the units on the passable cells it read live and its fleet keeps
    // the pace it had, as a mate's cell costs by that pace.
    std::vector<FreeCellAnswer>& answers = grid.GetFreeCellAnswers();
    const auto earlier = std::ranges::find(answers, unit, &FreeCellAnswer::Ship);
    if (earlier != answers.end() && AnswerStillHolds(*earlier, position)) return earlier->Reachable;
    FreeCellAnswer& answer = earlier != answers.end() ? *earlier : answers.emplace_back();
    answer.Ship = unit;
    answer.ShipFleet = fleet;
    answer.Wanted = position;
    answer.Blockers.clear();
    answer.MateFleetSpeed.reset();
    answer.Reachable =
        WithY(grid.GetCellCenterSectorPosition(FindNearestPassableGridCell(cell, position, &answer)), position.y);
    return answer.Reachable;
}

// The cost of a cell that the grid holds closed, or that holds no unit but ours, stays as it is until the grid is built
// again; that of a passable cell that holds another unit falls to nothing once the unit is destroyed, and that of a
// mate's cell turns on how fast our fleet moves.
void NpcPathfinder::NoteRead(const NpcPathfindingController::CellInfo& info, FreeCellAnswer& reads) const {
    if (!info.IsPassable || !info.BlockingUnit || info.BlockingUnit == unit) return;
    if (std::ranges::find(reads.Blockers, info.BlockingUnit) == reads.Blockers.end())
        reads.Blockers.push_back(info.BlockingUnit);
    if (fleet && info.BlockingFleet == fleet) reads.MateFleetSpeed = fleet->GetMoveSpeed();
}

bool NpcPathfinder::AnswerStillHolds(const FreeCellAnswer& answer, Vector3 wanted) const {
    // The same place to the bit: the answer keeps the wanted place's height, and the sign of a zero is part of it.
    if (answer.ShipFleet != fleet || std::memcmp(&answer.Wanted, &wanted, sizeof(Vector3)) != 0) return false;
    if (!std::ranges::all_of(answer.Blockers, [](const Ref<Unit>& blocker) { return static_cast<bool>(blocker); }))
        return false;
    return !answer.MateFleetSpeed || (fleet && fleet->GetMoveSpeed() == *answer.MateFleetSpeed);
}

void NpcPathfinder::SectorPathFind(WorldPoint start, WorldPoint end, Vector3 currentForward,
                                   std::vector<Vector3>& path) const {
    if (start == end) return;
    GridSearch search(grid.CellsAcross);
    search.QueueSectorNode(start, -1, 0, GridSearch::GetSimplifiedMovement(currentForward));
    while (!search.IsExhausted()) {
        const SectorPathNode node = search.TakeCheapest();
        for (const WorldPoint move : GridSearch::Moves) {
            const WorldPoint cell = node.Cell + move;
            if (!search.Contains(cell) || !grid.IsCellPassable(cell) || CutsCornerOfObstacle(grid, node.Cell, move))
                continue;
            if (cell == end) return AppendPath(search.GetPathTo(node), move, path);
            if (!search.IsVisited(cell))
                search.QueueSectorNode(cell, node.Index, GetStepValue(node, move, end, currentForward), move);
        }
    }
    Log::Error("Pathfinding failure. Total nodes visited: {0}. Start: {1},{2} End: {3},{4} Unit: {5}",
               search.GetVisitedCount(), start.X, start.Z, end.X, end.Z, unit);
}

// The search is greedy: a cell is judged by the step into it and the way still to go, not by the path so far.
float NpcPathfinder::GetStepValue(const SectorPathNode& from, WorldPoint move, WorldPoint end,
                                  Vector3 currentForward) const {
    const WorldPoint cell = from.Cell + move;
    const float wrongness =
        (1 - Dot(GridDirection(move.X, move.Z), GridDirection(end.X - from.Cell.X, end.Z - from.Cell.Z))) / 2;
    const float turnCost =
        grid.PathfindDirectionChangeCost * (from.PreviousNodeIndex < 0 ? FirstTurnCostMultiplier : 1);
    return grid.PathfindBaseMoveCost + wrongness * grid.PathfindWrongDirectionCost +
           turnCost * static_cast<float>(GridSearch::GetCityBlockDistance(move, from.Movement)) +
           grid.GetCost(unit, fleet, cell, currentForward) * grid.PathfindBlockedCost +
           static_cast<float>(GridSearch::GetCityBlockDistance(cell, end));
}

void NpcPathfinder::AppendPath(const std::vector<SectorPathNode>& nodes, WorldPoint lastMove,
                               std::vector<Vector3>& path) const {
    const bool skipStraightRuns = GameSettings::Current().debugSettings->OptimizeNpcPathfindingPaths;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const WorldPoint nextMove = i + 1 < nodes.size() ? nodes[i + 1].Movement : lastMove;
        const bool isMidRun = nodes[i].Movement == nextMove && nodes[i].Movement == nodes[i - 1].Movement;
        if (!skipStraightRuns || !isMidRun) path.push_back(grid.GetCellCenterSectorPosition(nodes[i].Cell));
    }
    path.push_back(grid.GetCellCenterSectorPosition(nodes.back().Cell + lastMove));
}
