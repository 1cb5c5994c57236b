/*
 * Keeps a grid of threat heat for each sector, storing only the cells that have been marked.
 * Hostile units mark the cells around them, and GetHeat reads one cell by position. On each update
 * the dissipator cools queued cells of one sector within a budget, then moves on to the next
 * sector. Init has to run first, because the conversions between positions and cells depend on the
 * sizes it reads.
 */
#include "Engine/Heatmaps/FactionHeatmap.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Engine/Heatmaps/HeatmapSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionHeatmap) {}

void FactionHeatmapDissipator::Update(FactionHeatmap& heatmap) {
    const PerformanceSettings& settings = *GameSettings::Current().performanceSettings;
    if (cellQueue.empty()) {
        // The setting is used as an interval between sectors. At 5 seconds and 20 sectors, a given
        // sector's turn comes no more often than every 100 seconds.
        if (Time::Now() - lastSectorUpdateTime > settings.HeatmapDissipationUpdateFrequency) StartUpdate(heatmap);
        return;
    }
    int budget =
        TimeSlicedSearch::GetBudget(static_cast<float>(settings.MaxHeatmapCellsUpdatedPerSecond), Time::Delta());
    for (; budget > 0 && !cellQueue.empty(); --budget) {
        // If the sector has gone since its cells were queued, they are still popped, so the queue
        // drains and the next sector gets its turn.
        if (sector) heatmap.Dissipate(*sector, cellQueue.back());
        cellQueue.pop_back();
    }
}

void FactionHeatmapDissipator::StartUpdate(const FactionHeatmap& heatmap) {
    // Stamped before the check for sectors, so an empty universe is also asked only once an
    // interval.
    lastSectorUpdateTime = Time::Now();
    const std::vector<Ref<Sector>>& sectors = EngineKVO::Instance()->GetSectors();
    if (sectors.empty()) return;
    // The remainder also brings the index back into range if the list has shrunk.
    curSectorIndex = (curSectorIndex + 1) % sectors.size();
    sector = sectors[curSectorIndex];
    // Ids are copied out because Dissipate erases cells while the queue is worked through.
    for (const auto& [cellId, cell] : heatmap.GetSectorCells(*sector)) cellQueue.push_back(cellId);
}

void FactionHeatmap::Init() {
    const GameSettings& settings = GameSettings::Current();
    heatmapCellSize = settings.heatmapSettings->HeatmapCellSize;
    cellsAcross = settings.universeBoundsSettings->SectorSize / heatmapCellSize;
    // At least 1, because UpdateHeatmap divides by it.
    updateRange = std::max(settings.heatmapSettings->NewThreatCellRange, 1);
    mapPositionOffset = GetMapPositionOffset();
}

void FactionHeatmap::OnUpdate() {
    if (EngineKVO::LoadedAndReady()) updater.Update(*this);
}

// Heat is the combat rating as a share of the reference value, at most 1. A unit without a rating
// leaves no mark, and heat from a static unit is not marked to expire.
void FactionHeatmap::UpdateHeatmapWithHostileUnit(const Unit& unit) {
    const float heat = Clamp01(unit.GetUnitClass()->CombatRating /
                               GameSettings::Current().heatmapSettings->MaxCombatRatingReferenceValue);
    if (unit.GetSector() && heat > 0)
        UpdateHeatmapHeat(*unit.GetSector(), unit.GetObject().GetPosition(), heat, !unit.IsStatic());
}

void FactionHeatmap::UpdateHeatmapHeat(const Sector& sector, Vector3 worldPosition, float heat, bool expires) {
    UpdateHeatmap(sector, GetClampedSectorCoordinatesFromWorldPosition(sector, worldPosition), heat, expires);
}

void FactionHeatmap::UpdateHeatmap(const Sector& sector, WorldPoint centre, float heat, bool expires) {
    for (int x = -updateRange; x <= updateRange; ++x) {
        for (int z = -updateRange; z <= updateRange; ++z) {
            const WorldPoint cell = centre + WorldPoint{x, z};
            // Heat falls evenly by square rings around the centre. With a range of 4 the rings get
            // 1, 0.75, 0.5, 0.25 and 0 of it, a diagonal neighbour as much as a straight one.
            const float share =
                static_cast<float>(updateRange - std::max(std::abs(x), std::abs(z))) / static_cast<float>(updateRange);
            // Cells beyond the edge are dropped rather than clamped, which would pile their heat
            // onto the border.
            if (AreCoordinatesValid(cell)) UpdateWithHeat(sector, cell, share * heat, expires);
        }
    }
}

void FactionHeatmap::UpdateWithHeat(const Sector& sector, WorldPoint cell, float heat, bool expires) {
    HeatmapCell& stored = cellsBySectorId[sector.UniqueId][GetSectorCellId(cell)];
    // The larger heat wins and nothing is summed, so seeing the same unit again does not build up:
    // 0.4 stored and 0.3 new stays 0.4. The time starts afresh, so cooling counts from the latest
    // mark.
    stored = {std::max(stored.Heat, heat), GetSectorCellId(cell), stored.HeatExpires || expires, Time::Now()};
}

void FactionHeatmap::Dissipate(const Sector& sector, int cellId) {
    // A queued cell may be gone by now, and the lookup by index below would create it again.
    if (!GetSectorCells(sector).contains(cellId)) return;
    HeatmapCell& cell = cellsBySectorId[sector.UniqueId][cellId];
    if (!cell.HeatExpires) return;
    // Taking the time and resetting it together charges each stretch once, however rarely the
    // sector comes up. At a rate of 0.01, 20 seconds take 0.5 down to 0.3.
    const float elapsedTime = Time::Now() - std::exchange(cell.LastUpdateTime, Time::Now());
    cell.Heat -= GameSettings::Current().heatmapSettings->ThreatDissipationRatePerSecond * elapsedTime;
    if (cell.Heat <= 0) Remove(sector, cellId);
}

void FactionHeatmap::Remove(const Sector& sector, int cellId) {
    SectorCells& cells = cellsBySectorId[sector.UniqueId];
    cells.erase(cellId);
    // A sector's entry goes with its last cell; the reference to its cells is dead after this.
    if (cells.empty()) cellsBySectorId.erase(sector.UniqueId);
}

float FactionHeatmap::GetHeat(const Sector& sector, Vector3 worldPosition) const {
    return GetHeat(sector, GetClampedSectorCoordinatesFromWorldPosition(sector, worldPosition));
}

float FactionHeatmap::GetHeat(const Sector& sector, WorldPoint cell) const {
    const SectorCells& cells = GetSectorCells(sector);
    const auto found = cells.find(GetSectorCellId(cell));
    return found != cells.end() ? found->second.Heat : 0;
}

const FactionHeatmap::SectorCells& FactionHeatmap::GetSectorCells(const Sector& sector) const {
    // A shared empty map lets a sector without heat be read without adding an entry for it.
    static const SectorCells none;
    const auto found = cellsBySectorId.find(sector.UniqueId);
    return found != cellsBySectorId.end() ? found->second : none;
}

// Half a sector along x and z, which moves the origin from the sector's centre to its corner so
// that cell numbers start at 0.
Vector3 FactionHeatmap::GetMapPositionOffset() {
    const int sectorSize = GameSettings::Current().universeBoundsSettings->SectorSize;
    return Vector3(sectorSize, 0, sectorSize) / 2.0f;
}

Vector3 FactionHeatmap::GetCellSizeOverTwo() const { return Vector3(heatmapCellSize, 0, heatmapCellSize) / 2.0f; }

bool FactionHeatmap::AreCoordinatesValid(WorldPoint cell) const {
    return std::min(cell.X, cell.Z) >= 0 && std::max(cell.X, cell.Z) < cellsAcross;
}

// Positions outside the grid count as the border cell: with a sector size of 1000 and cells of
// 100, a local x of 700 gives 12 and is held to 9.
WorldPoint FactionHeatmap::GetSectorCoordinatesFromLocalPosition(Vector3 position) const {
    const Vector3 inCells = (position + mapPositionOffset) / static_cast<float>(heatmapCellSize);
    return {Clamp(ToInt(inCells.x), 0, cellsAcross - 1), Clamp(ToInt(inCells.z), 0, cellsAcross - 1)};
}

WorldPoint FactionHeatmap::GetClampedSectorCoordinatesFromWorldPosition(const Sector& sector, Vector3 position) const {
    return GetSectorCoordinatesFromLocalPosition(sector.ToLocalPosition(position));
}

// Goes back from a cell to a position: with those same sizes, cell 0 has its centre at 0 + 50 -
// 500 = -450.
Vector3 FactionHeatmap::GetCellCenterLocalPosition(WorldPoint cell) const {
    return Vector3(cell.X * heatmapCellSize, 0, cell.Z * heatmapCellSize) + GetCellSizeOverTwo() - mapPositionOffset;
}

Vector3 FactionHeatmap::GetCellCenterWorldPosition(const Sector& sector, WorldPoint cell) const {
    return sector.ToWorldPosition(GetCellCenterLocalPosition(cell));
}
