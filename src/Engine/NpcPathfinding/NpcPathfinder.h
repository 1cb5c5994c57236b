#pragma once

#include <optional>

#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Pathfinding/GridSearch.h"
#include "Platform/Scene/Ref.h"

class Fleet;
class Unit;

// Finds one ship a detour over the obstacle grid of the active sector.
class NpcPathfinder {
public:
    NpcPathfinder(const NpcPathfindingController& obstacles, Ref<Unit> ship, Ref<Fleet> shipFleet)
        : grid(obstacles), unit(ship), fleet(shipFleet) {}

    // The sector positions to fly through; empty when there is nothing to fly to.
    std::vector<Vector3> GetPathSectorPositions(Vector3 start, Vector3 end, Vector3 currentForward) const;
    // The place itself, or, where it lies on a cell that the ship may not end in (inside a station, or too near it),
    // the middle of the nearest cell that it may, at the place's height: where a path to the place ends.
    Vector3 GetNearestReachableSectorPosition(Vector3 position) const;

private:
    using FreeCellAnswer = NpcPathfindingController::FreeCellAnswer;

    // The nearest cell by steps that is cheap enough to start or end in: the first that the walk comes to, or, given a
    // place, of those as near by steps the one whose middle lies nearest it; the start itself where there is none.
    // Each cell it reads is noted in `reads`, where given, for what its cost may turn on before the grid changes.
    WorldPoint FindNearestPassableGridCell(WorldPoint start, std::optional<Vector3> nearestTo,
                                           FreeCellAnswer* reads) const;
    void NoteRead(const NpcPathfindingController::CellInfo& info, FreeCellAnswer& reads) const;
    bool AnswerStillHolds(const FreeCellAnswer& answer, Vector3 wanted) const;
    WorldPoint MoveOffObstacle(WorldPoint cell, Vector3 directionOfTravel, std::optional<Vector3> nearestTo) const;
    void SectorPathFind(WorldPoint start, WorldPoint end, Vector3 currentForward, std::vector<Vector3>& path) const;
    float GetStepValue(const SectorPathNode& from, WorldPoint move, WorldPoint end, Vector3 currentForward) const;
    void AppendPath(const std::vector<SectorPathNode>& nodes, WorldPoint lastMove, std::vector<Vector3>& path) const;

    const NpcPathfindingController& grid;
    Ref<Unit> unit;
    Ref<Fleet> fleet;
};
