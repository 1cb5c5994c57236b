#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Pathfinding/GridSearch.h"
#include "Platform/Scene/Component.h"

class Collider;
class Fleet;
class Unit;

// A coarse grid around the camera on which nearby units are stamped as obstacles.
class NpcPathfindingController : public Component {
    COMPONENT(NpcPathfindingController, Component)

public:
    struct CellInfo {
        Ref<Unit> BlockingUnit;
        Vector3 BlockingUnitVelocity;
        Ref<Fleet> BlockingFleet;
        float Cost = 0;
        bool IsPassable = false;
    };

    float PathfindBaseMoveCost = 1;
    float PathfindDirectionChangeCost = 0.1f;
    float PathfindWrongDirectionCost = 1;
    float PathfindBlockedCost = 3;
    float BlockingUnitEdgeCost = 0.5f;
    int CellSize = 32;
    int CellsAcross = 32;
    int MaxColliders = 100;

    void Init();  // every cell is impassable until the first rebuild
    void Rebuild();
    void ApplyColliderToGrid(Collider& collider);
    // 0..1. The walks of the pathfinder ask it of every cell they read: most are open or hold only the ship itself,
    // and are settled here.
    float GetCost(const Ref<Unit>& unit, const Ref<Fleet>& fleet, WorldPoint cell, Vector3 directionOfTravel) const {
        if (!IsCellIndexInGrid(cell)) return 0;
        const CellInfo& info = GetCellInfo(cell);
        if (!info.IsPassable) return 1;
        if (!info.BlockingUnit || info.BlockingUnit == unit) return 0;
        return GetBlockedCellCost(unit, fleet, info, directionOfTravel);
    }

    int GetCellIndex(WorldPoint cell) const { return cell.X + cell.Z * CellsAcross; }
    bool IsCellIndexInGrid(WorldPoint cell) const { return cell == ClampCellIndices(cell); }
    WorldPoint ClampCellIndices(WorldPoint cell) const {
        return {Clamp(cell.X, 0, CellsAcross - 1), Clamp(cell.Z, 0, CellsAcross - 1)};
    }
    WorldPoint GetCellIndicesFromSectorPosition(Vector3 position) const {  // may lie outside the grid
        const Vector3 inCells = (position - gridBottomLeftSectorPosition) / static_cast<float>(CellSize);
        return {ToInt(inCells.x), ToInt(inCells.z)};
    }
    WorldPoint GetCellIndicesFromWorldPosition(Vector3 position) const;
    std::optional<int> GetCellIndexFromWorldPosition(Vector3 position) const;
    Vector3 GetCellBottomLeftSectorPosition(WorldPoint cell) const;
    Vector3 GetCellCenterSectorPosition(WorldPoint cell) const;
    std::optional<Vector3> GetGridIntersectionSectorPosition(Vector3 from, Vector3 to) const;

    const CellInfo& GetCellInfo(WorldPoint cell) const { return cells.at(GetCellIndex(cell)); }
    bool IsCellPassable(WorldPoint cell) const;
    bool IsCellBlocked(WorldPoint cell, Ref<Unit> ourUnit) const;
    // Whether a cell from `low` to `high` (corners of the grid's own) cannot be entered: where a fixed body stands.
    bool HasImpassableCellIn(WorldPoint low, WorldPoint high) const;

    // The scratch of the pathfinder's walk to the nearest free cell, kept here so that a walk allocates nothing: the
    // cells of the ring it reads and of the next, and on each cell the number of the last walk that queued it.
    struct FreeCellWalk {
        std::vector<std::uint32_t> queuedBy;
        std::uint32_t walk = 0;
        std::vector<WorldPoint> ring;
        std::vector<WorldPoint> nextRing;
    };
    FreeCellWalk& GetFreeCellWalk() const { return freeCellWalk; }

    // Where the walk moved a ship's wanted place since the grid was last built, and what that answer rests on besides
    // the grid's cells: the units on the passable cells it read, whose cells cost nothing once they are destroyed, and,
    // where it read a cell of the ship's own fleet, the fleet's pace, on which a mate's cell's cost turns. A slot held
    // inside a station while its fleet waits asks the same every frame.
    struct FreeCellAnswer {
        Ref<Unit> Ship;
        Ref<Fleet> ShipFleet;
        Vector3 Wanted;
        Vector3 Reachable;
        std::vector<Ref<Unit>> Blockers;
        std::optional<float> MateFleetSpeed;
    };
    std::vector<FreeCellAnswer>& GetFreeCellAnswers() const { return freeCellAnswers; }

private:
    // A passable cell that another unit is stamped on.
    float GetBlockedCellCost(const Ref<Unit>& unit, const Ref<Fleet>& fleet, const CellInfo& info,
                             Vector3 directionOfTravel) const;
    float GetGridSize() const { return static_cast<float>(CellSize * CellsAcross); }

    std::vector<CellInfo> cells;
    // The cells stamped since the grid was last opened whole, each at least once; every other cell is open, once
    // a rebuild has opened them all.
    std::vector<int> stampedCells;
    bool unstampedCellsAreOpen = false;
    // The cells that fixed bodies stand on, as a rectangle for each, corners included and within the grid: the only
    // cells that cannot be entered once the grid has been rebuilt. A pilot near the camera asks every frame whether
    // one lies near its ship.
    struct CellRectangle {
        WorldPoint Low, High;
    };
    std::vector<CellRectangle> impassableRectangles;
    CellRectangle impassableBounds;  // of them all, where there are any
    Vector3 gridBottomLeftSectorPosition;
    mutable FreeCellWalk freeCellWalk;
    mutable std::vector<FreeCellAnswer> freeCellAnswers;  // emptied whenever a cell changes
};

// Rebuilds the engine's obstacle grid at an interval.
class NpcPathfindingControllerAutoRebuild : public Component {
    COMPONENT(NpcPathfindingControllerAutoRebuild, Component)

public:
    float RebuildFrequency = 0.25f;  // seconds

protected:
    void OnUpdate() override;

private:
    float lastRebuild = 0;
};

// Two markers for trying the pathfinder out in a scene.
class NpcPathfindingTester : public Component {
    COMPONENT(NpcPathfindingTester, Component)

public:
    Ref<SceneObject> StartTransform;
    Ref<SceneObject> EndTransform;
};
