/*
 * Turns the colliders near the camera into a flat, square grid of movement costs for path searches
 * to read. Rebuild opens the cells, lays the grid around the camera and stamps each collider that
 * belongs to a unit; the queries then answer from those stamps until the next rebuild. Stamping
 * and the conversions between positions and cells share the grid's corner, so it has to be set
 * before a collider is applied. The queries about a single cell treat one outside the grid as
 * free. The component at the end repeats the rebuild at an interval.
 */
#include "Engine/NpcPathfinding/NpcPathfindingController.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Npcs/NpcObstacles.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Bounds.h"
#include "Math/Line.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Rendering/Camera.h"

DESCRIBE(NpcPathfindingController) {
    schema.Fields(FIELD(PathfindBaseMoveCost), FIELD(PathfindDirectionChangeCost), FIELD(PathfindWrongDirectionCost),
                  FIELD(PathfindBlockedCost), FIELD(BlockingUnitEdgeCost), FIELD(CellSize), FIELD(CellsAcross),
                  FIELD(MaxColliders));
}
DESCRIBE(NpcPathfindingControllerAutoRebuild) { schema.Fields(FIELD(RebuildFrequency)); }
DESCRIBE(NpcPathfindingTester) { schema.Fields(FIELD(StartTransform), FIELD(EndTransform)); }

namespace {

constexpr float BigShipRadius = 30;

// Ships get out of the way by themselves, and the smaller the sooner.
float GetObstacleWeight(const Unit& unit) {
    // A moving unit whose shield ring has a radius of 15 weighs 0.25 + 0.65 * 0.5 = 0.575, while a
    // static one has the full weight of 1.
    return unit.IsStatic() ? 1 : Lerp(0.25f, 0.9f, unit.GetUnitClass()->GetShieldRingRadius() / BigShipRadius);
}

}  // namespace

void NpcPathfindingController::Init() {
    cells.assign(static_cast<std::size_t>(CellsAcross) * CellsAcross, {});
    freeCellAnswers.clear();
    stampedCells.clear();
    // The cells assigned above are closed, so the next Rebuild has to fill the whole grid instead
    // of reopening the stamped cells alone.
    unstampedCellsAreOpen = false;
}

void NpcPathfindingController::Rebuild() {
    // The grid reaches as far as ships collide, some nine thousand cells, of which the units near the camera cover a
    // few hundred: only the cells stamped since the grid was last opened whole are opened again.
    freeCellAnswers.clear();
    CellInfo open;
    open.IsPassable = true;
    if (unstampedCellsAreOpen) {
        for (const int index : stampedCells) cells[index] = open;
    } else {
        std::ranges::fill(cells, open);
        unstampedCellsAreOpen = true;
    }
    stampedCells.clear();
    impassableRectangles.clear();
    const Ref<Sector> sector = EngineKVO::Instance()->GetActiveSector();
    // The cells are open by now, so without an active sector the grid holds no obstacles at all.
    if (!sector) return;

    const GameController& game = *GameController::Instance();
    const auto size = static_cast<float>(CellSize);
    // Snapping the centre to whole cells keeps the cell borders from sliding under the units as
    // the camera moves: with cells of 32, a camera at x = 100 gives trunc(3.125) * 32 = 96.
    const Vector3 centre = WithY(glm::trunc(game.GetMainCamera()->GetObject().GetPosition() / size) * size, 0);
    const Vector3 diagonal{GetGridSize(), 0, GetGridSize()};
    // By default the grid is 32 * 32 = 1024 wide, so its corner lies 512 below the centre on x and
    // z. The loop below turns bounds into cells from this corner and must come after it.
    gridBottomLeftSectorPosition = sector->ToLocalPosition(centre) - diagonal / 2.0f;
    for (const Ref<Collider>& collider : sector->GetPhysicsSpace().OverlapSphere(
             centre, Length(diagonal), game.NonOVerlappingUnitsMask, Triggers::Ignore, MaxColliders))
        ApplyColliderToGrid(*collider);
}

void NpcPathfindingController::ApplyColliderToGrid(Collider& collider) {
    // The sphere that finds the colliders reaches past the grid's corners, and a unit out there stamps no cell.
    const Bounds bounds = collider.GetBounds();
    const WorldPoint min = GetCellIndicesFromWorldPosition(bounds.GetMin());
    const WorldPoint max = GetCellIndicesFromWorldPosition(bounds.GetMax());
    // The extra cell on each side forms the edge around the body. Cutting the range to the grid
    // keeps the indices written below valid.
    const int firstX = std::max(min.X - 1, 0), lastX = std::min(max.X + 1, CellsAcross - 1);
    const int firstZ = std::max(min.Z - 1, 0), lastZ = std::min(max.Z + 1, CellsAcross - 1);
    if (firstX > lastX || firstZ > lastZ) return;

    const Ref<Unit> unit = collider.GetComponent<Unit>();
    if (!unit) return;
    // Remembered answers may rest on cells that are about to change, so they are dropped before
    // the first stamp.
    freeCellAnswers.clear();
    const CellInfo body{unit, unit->GetVelocity(), UnitExtensions::GetFleet(*unit), GetObstacleWeight(*unit),
                        !unit->IsStatic()};
    if (!body.IsPassable) {
        const WorldPoint low{std::max(min.X, firstX), std::max(min.Z, firstZ)};
        const WorldPoint high{std::min(max.X, lastX), std::min(max.Z, lastZ)};
        // Only the edge may reach into the grid. A body on x cells -3 to -1 gives low.X = 0 and
        // high.X = -1, and an empty rectangle like that must not be recorded.
        if (low.X <= high.X && low.Z <= high.Z) {
            // Rebuild empties the list but leaves the old bounds in place, so the first rectangle
            // has to start them afresh.
            if (impassableRectangles.empty()) impassableBounds = {low, high};
            impassableBounds = {{std::min(impassableBounds.Low.X, low.X), std::min(impassableBounds.Low.Z, low.Z)},
                                {std::max(impassableBounds.High.X, high.X), std::max(impassableBounds.High.Z, high.Z)}};
            impassableRectangles.push_back({low, high});
        }
    }
    // Even the edge of a static unit can be entered; it costs 1 * 0.5 by default.
    CellInfo edge = body;
    edge.Cost *= BlockingUnitEdgeCost;
    edge.IsPassable = true;

    for (int x = firstX; x <= lastX; ++x) {
        for (int z = firstZ; z <= lastZ; ++z) {
            const CellInfo& stamp = x >= min.X && x <= max.X && z >= min.Z && z <= max.Z ? body : edge;
            const int index = GetCellIndex({x, z});
            CellInfo& cell = cells[index];
            // Where stamps overlap, an impassable one stays for good and otherwise the higher cost
            // wins: a static unit's edge at 0.5 gives way to a moving body at 0.575, but not to
            // one at 0.3. On equal costs the first stamp is kept.
            if (cell.IsPassable && (stamp.Cost > cell.Cost || !stamp.IsPassable)) {
                cell = stamp;
                // A cell stamped twice is listed twice, which only means that the next Rebuild
                // opens it twice.
                stampedCells.push_back(index);
            }
        }
    }
}

float NpcPathfindingController::GetBlockedCellCost(const Ref<Unit>& unit, const Ref<Fleet>& fleet,
                                                   const CellInfo& info, Vector3 directionOfTravel) const {
    return NpcObstacles::GetCellCost(unit, fleet, info.BlockingUnit, info.BlockingFleet, info.BlockingUnitVelocity,
                                     info.Cost, directionOfTravel);
}

WorldPoint NpcPathfindingController::GetCellIndicesFromWorldPosition(Vector3 position) const {
    // Needs an active sector, which is why Rebuild returns before stamping when there is none.
    return GetCellIndicesFromSectorPosition(EngineKVO::Instance()->GetActiveSector()->ToLocalPosition(position));
}

std::optional<int> NpcPathfindingController::GetCellIndexFromWorldPosition(Vector3 position) const {
    const WorldPoint cell = GetCellIndicesFromWorldPosition(position);
    return IsCellIndexInGrid(cell) ? std::optional(GetCellIndex(cell)) : std::nullopt;
}

Vector3 NpcPathfindingController::GetCellBottomLeftSectorPosition(WorldPoint cell) const {
    return gridBottomLeftSectorPosition + Vector3(cell.X * CellSize, 0, cell.Z * CellSize);
}

Vector3 NpcPathfindingController::GetCellCenterSectorPosition(WorldPoint cell) const {
    // With cells of 32, cell (3, 2) has its middle 3 * 32 + 16 = 112 along x and 2 * 32 + 16 = 80
    // along z from the grid's corner.
    return GetCellBottomLeftSectorPosition(cell) + Vector3(CellSize, 0, CellSize) / 2.0f;
}

std::optional<Vector3> NpcPathfindingController::GetGridIntersectionSectorPosition(Vector3 from, Vector3 to) const {
    const Vector2 low{gridBottomLeftSectorPosition.x, gridBottomLeftSectorPosition.z};
    const Vector2 high = low + GetGridSize();
    // The first corner is repeated at the end so that four consecutive pairs close the square.
    const Vector2 outline[] = {low, {low.x, high.y}, high, {high.x, low.y}, low};
    std::optional<float> nearest;
    for (int side = 0; side < 4; ++side) {
        const std::optional<float> crossing =
            Line::IntersectionDist({from.x, from.z}, {to.x, to.z}, outline[side], outline[side + 1]);
        // The smallest distance is the crossing met first on the way from `from`: the way in for a
        // line that starts outside, the way out for one that starts inside.
        if (crossing && (!nearest || *crossing < *nearest)) nearest = crossing;
    }
    if (!nearest) return std::nullopt;
    return WithY(Lerp(from, to, *nearest), 0);
}

bool NpcPathfindingController::IsCellPassable(WorldPoint cell) const {
    return !IsCellIndexInGrid(cell) || GetCellInfo(cell).IsPassable;
}

bool NpcPathfindingController::HasImpassableCellIn(WorldPoint low, WorldPoint high) const {
    // Until the first rebuild every cell is impassable.
    if (!unstampedCellsAreOpen) return low.X <= high.X && low.Z <= high.Z;
    const auto meets = [&](const CellRectangle& cells) {
        return cells.Low.X <= high.X && cells.High.X >= low.X && cells.Low.Z <= high.Z && cells.High.Z >= low.Z;
    };
    // The common bounds turn down most of the far-off questions with one test. They can span open
    // ground between distant bodies, so a hit still has to be confirmed against the single
    // rectangles.
    return !impassableRectangles.empty() && meets(impassableBounds) && std::ranges::any_of(impassableRectangles, meets);
}

bool NpcPathfindingController::IsCellBlocked(WorldPoint cell, Ref<Unit> ourUnit) const {
    if (!IsCellIndexInGrid(cell)) return false;
    const CellInfo& info = GetCellInfo(cell);
    // Edge cells name their unit too and so count as blocked, although they are passable. A ship's
    // own stamp does not block it unless the cell is impassable.
    return !info.IsPassable || (info.BlockingUnit && info.BlockingUnit != ourUnit);
}

void NpcPathfindingControllerAutoRebuild::OnUpdate() {
    // Readiness is tested first, so neither the timer nor the grid is touched while the engine is
    // still loading.
    if (!EngineKVO::LoadedAndReady() || Time::Now() <= lastRebuild + RebuildFrequency) return;
    lastRebuild = Time::Now();
    EngineKVO::Instance()->npcPathfindingController->Rebuild();
}
