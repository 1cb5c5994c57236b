#pragma once

#include "Common/Units/UnitType.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"

class Sector;

// Fills the sector map with its grid, scan ranges and unit icons, and decides from frame to frame which icons and
// labels show.
class SectorMapSceneDrawer : public Component {
    COMPONENT(SectorMapSceneDrawer, Component)

public:
    Ref<Sector> sector;
    Ref<SectorMap> sectorMap;
    Ref<SectorMapGridLineItem> MajorGridLinePrefab, MinorGridLinePrefab;
    Ref<SectorMapScanRangeItem> ScanRangeItemPrefab;
    Ref<SectorMapUnitItem> UnitWidgetPrefab;

    void RebuildMap();
    void Tick() { RefreshItemVisibility(); }
    void RefreshItemVisibility();
    void RefreshUnitLabels();

    bool ShouldShowUnitSprite(const SectorMapUnitItem& item) const;
    bool ShouldShowUnitLabel(const SectorMapUnitItem& item) const;
    static bool IsPartOfPlayerFleet(const Unit& unit);  // follows a leader, who carries the fleet's label

private:
    using OrientationMode = SectorMapGridLineItem::OrientationMode;

    void CreateGridLines();
    void CreateAndAddGridLine(const SectorMapGridLineItem& prefab, Vector3 sectorPosition, OrientationMode orientation);
    void CreateScanRangeItem(Unit& unit);
    void CreateUnitWidgets(const std::vector<Ref<Unit>>& units);
    void RefreshVisibility(SectorMapUnitItem& item) const;
    bool IsPlayerShipWorthLabel(const Unit& ship) const;
};
