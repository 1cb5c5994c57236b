#pragma once

#include <map>

#include "Engine/Pathfinding/GridSearch.h"
#include "Platform/Scene/Component.h"

class FactionHeatmap;
class Sector;
class Unit;

// One cell of a sector's heatmap: how hot it is, and whether and since when its heat fades.
struct HeatmapCell {
    float Heat = 0;  // 0..1
    int CellId = 0;
    bool HeatExpires = false;
    float LastUpdateTime = 0;
};

// Cools a heatmap, one sector per pass and a few cells per frame.
class FactionHeatmapDissipator {
public:
    void Update(FactionHeatmap& heatmap);

private:
    void StartUpdate(const FactionHeatmap& heatmap);

    std::size_t curSectorIndex = 0;
    Ref<Sector> sector;
    float lastSectorUpdateTime = 0;
    std::vector<int> cellQueue;
};

// A faction's map of where it has met enemies and lost units. Only cells that have had heat are stored.
class FactionHeatmap : public Component {
    COMPONENT(FactionHeatmap, Component)

public:
    using SectorCells = std::map<int, HeatmapCell>;

    void Init();
    void UpdateHeatmapWithHostileUnit(const Unit& unit);
    void UpdateHeatmapHeat(const Sector& sector, Vector3 worldPosition, float heat, bool expires);
    void UpdateHeatmap(const Sector& sector, WorldPoint centre, float heat, bool expires);
    void UpdateWithHeat(const Sector& sector, WorldPoint cell, float heat, bool expires);
    void Dissipate(const Sector& sector, int cellId);
    void Remove(const Sector& sector, int cellId);
    void RemoveHeat(const Sector& sector, WorldPoint cell) { Remove(sector, GetSectorCellId(cell)); }
    void Clear() { cellsBySectorId.clear(); }

    bool HasHeatForSector(const Sector& sector) const { return !GetSectorCells(sector).empty(); }
    float GetHeat(const Sector& sector, Vector3 worldPosition) const;
    float GetHeat(const Sector& sector, WorldPoint cell) const;
    const SectorCells& GetSectorCells(const Sector& sector) const;

    static Vector3 GetMapPositionOffset();
    int GetCellsAcross() const { return cellsAcross; }
    int GetCellSize() const { return heatmapCellSize; }
    Vector3 GetCellSizeOverTwo() const;
    int GetSectorCellId(WorldPoint cell) const { return cell.X + cell.Z * cellsAcross; }
    WorldPoint ExpandSectorCellId(int cellId) const { return {cellId % cellsAcross, cellId / cellsAcross}; }
    bool AreCoordinatesValid(WorldPoint cell) const;
    WorldPoint GetSectorCoordinatesFromLocalPosition(Vector3 position) const;  // clamped into the grid
    WorldPoint GetClampedSectorCoordinatesFromWorldPosition(const Sector& sector, Vector3 position) const;
    Vector3 GetCellCenterLocalPosition(WorldPoint cell) const;
    Vector3 GetCellCenterWorldPosition(const Sector& sector, WorldPoint cell) const;

protected:
    void OnUpdate() override;

private:
    int heatmapCellSize = -1;
    int cellsAcross = -1;
    int updateRange = -1;
    Vector3 mapPositionOffset;
    std::map<int, SectorCells> cellsBySectorId;
    FactionHeatmapDissipator updater;
};
