/*
 * Works in two phases. A rebuild throws away the map's items and makes grid lines, scan range
 * circles and unit icons anew from prefabs, handing each finished item to the sector map. After
 * that, ticks only recompute the sprite and label flags of the icons already there, so a unit that
 * gets known later has no icon until the next rebuild. The sector map holds the items, the zoom
 * and the selection that the visibility rules read; this component keeps no copy of them.
 */
#include "UI/Screens/SectorMap/SectorMapSceneDrawer.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/SectorMapSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Units/UnitWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "UI/Screens/SectorMap/SectorMap.h"

namespace {

// True when the marker belongs to a player path whose waypoint has no target unit. A waypoint set
// on a unit gives false.
bool MarksBarePosition(const Unit& marker) {
    const Ref<UnitWaypoint> waypoint = marker.GetComponent<UnitWaypoint>();
    const Ref<PlayerWaypointPath> path = waypoint ? waypoint->GetPlayerWaypointPath() : nullptr;
    return path && path->HasWaypoint() && !path->GetWaypoint()->TargetUnit;
}

}  // namespace

DESCRIBE(SectorMapSceneDrawer) {
    schema.Fields(REQUIRED(sectorMap), REQUIRED(MajorGridLinePrefab), REQUIRED(MinorGridLinePrefab),
                  REQUIRED(ScanRangeItemPrefab), REQUIRED(UnitWidgetPrefab));
}

// The grid is placed by the sector map's own sector, while units are looked up in this component's
// sector. Without the latter the map stays a bare grid, but without the former CreateGridLines
// throws.
void SectorMapSceneDrawer::RebuildMap() {
    if (!sectorMap) throw std::logic_error("Missing sector map");
    sectorMap->ClearItems();
    CreateGridLines();
    if (!sector) return;

    // Stays empty when there is no local faction, and then only the gas clouds and waypoints below
    // can get icons.
    std::vector<Ref<Unit>> known;
    if (const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction())
        faction->Intel->GetDiscoveredUnitIdsInSectorNonAlloc(*sector, known, sectorMap->GetTargetPersistTime());
    for (const Ref<Unit>& unit : known)
        if (SectorMap::ShouldShowScanRangeItemForUnit(unit)) CreateScanRangeItem(*unit);
    CreateUnitWidgets(known);

    // These cannot be discovered, so intel never lists them.
    CreateUnitWidgets(sector->GetUnitsByType(UnitType::GasCloud));
    CreateUnitWidgets(sector->GetUnitsByType(UnitType::Waypoint));
}

// The two major lines cross at the sector's origin, and the minor ones are laid out in pairs on
// both sides of them.
void SectorMapSceneDrawer::CreateGridLines() {
    if (!sectorMap->sector) throw std::logic_error("Missing sector");
    CreateAndAddGridLine(*MajorGridLinePrefab, {}, OrientationMode::Horizontal);
    CreateAndAddGridLine(*MajorGridLinePrefab, {}, OrientationMode::Vertical);

    const float spacing = GameSettings::Current().sectorMapSettings->GridLineSpacing;
    // A map radius of 1000 with a spacing of 250 gives 4 lines a side, so 8 horizontal and 8
    // vertical minor lines. A spacing of zero or less gives none, which also keeps the division
    // from running on zero.
    const int linesPerSide = spacing > 0 ? ToInt(sectorMap->GetMapWorldRadius() / spacing) : 0;
    // Counts from 1 because offset 0 is where the major lines already run.
    for (int line = 1; line <= linesPerSide; ++line) {
        const float offset = static_cast<float>(line) * spacing;
        for (const float z : {offset, -offset})
            CreateAndAddGridLine(*MinorGridLinePrefab, {0, 0, z}, OrientationMode::Horizontal);
        for (const float x : {offset, -offset})
            CreateAndAddGridLine(*MinorGridLinePrefab, {x, 0, 0}, OrientationMode::Vertical);
    }
}

void SectorMapSceneDrawer::CreateAndAddGridLine(const SectorMapGridLineItem& prefab, Vector3 sectorPosition,
                                                OrientationMode orientation) {
    SectorMapGridLineItem& line = *sectorMap->CreateAndActivateItemWidget(prefab, *sectorMap->GridLinesItemsRoot);
    // Position and orientation are set before Refresh, so that the line is laid out from its own
    // values and not from the prefab's.
    line.WorldPosition = sectorMap->sector->ToWorldPosition(sectorPosition);
    line.Orientation = orientation;
    line.Refresh();
    sectorMap->AddItem(line);
}

void SectorMapSceneDrawer::CreateScanRangeItem(Unit& unit) {
    SectorMapScanRangeItem& circle =
        *sectorMap->CreateAndActivateItemWidget(*ScanRangeItemPrefab, *sectorMap->ScanRangeItemsRoot);
    circle.unit = unit;
    circle.Refresh();
    sectorMap->AddItem(circle);
}

// Units the map rejects get no item at all, so a later visibility refresh cannot bring them up;
// only a rebuild can.
void SectorMapSceneDrawer::CreateUnitWidgets(const std::vector<Ref<Unit>>& units) {
    for (const Ref<Unit>& unit : units) {
        if (!sectorMap->ShouldShowUnitOnMap(unit, sector)) continue;
        SectorMapUnitItem& icon =
            *sectorMap->CreateAndActivateItemWidget(*UnitWidgetPrefab, sectorMap->GetTransformTargetForUnit(*unit));
        icon.unit = unit;
        // Sets the flags before the icon's first Refresh, so that it does not start out with the
        // prefab's flags.
        RefreshVisibility(icon);
        icon.Refresh();
        sectorMap->AddItem(icon);
    }
}

void SectorMapSceneDrawer::RefreshItemVisibility() {
    for (const Ref<SectorMapUnitItem>& icon : sectorMap->GetUnitItems()) RefreshVisibility(*icon);
}

// Sprites are recomputed along with the labels, since a label depends on its sprite's flag.
void SectorMapSceneDrawer::RefreshUnitLabels() { RefreshItemVisibility(); }

// A label without its icon would be left behind where the unit was last drawn.
void SectorMapSceneDrawer::RefreshVisibility(SectorMapUnitItem& item) const {
    // The order matters: the label's flag is derived from the sprite's flag of this same pass.
    item.ShowSprite = ShouldShowUnitSprite(item);
    item.ShowLabel = item.ShowSprite && ShouldShowUnitLabel(item);
}

// The map's own filter comes first and nothing overrides it. Past it, a unit that the zoom level
// would hide still shows if it shares the player's root unit or lies on the player's path.
bool SectorMapSceneDrawer::ShouldShowUnitSprite(const SectorMapUnitItem& item) const {
    // Asked again although CreateUnitWidgets asked it, because the answer may have changed since
    // the icon was made.
    if (!sectorMap->ShouldShowUnitOnMap(item.unit, sector)) return false;
    const Unit& unit = *item.unit;
    return sectorMap->ShowUnitAtCurrentZoomLevel(unit) || UnitExtensions::HasSameRootUnitAsPlayer(unit) ||
           UnitExtensions::IsOnPlayerPath(unit);
}

bool SectorMapSceneDrawer::ShouldShowUnitLabel(const SectorMapUnitItem& item) const {
    const SectorMap& map = *sectorMap;
    if (!item.unit || !map.AreLabelsShown()) return false;
    const Unit& unit = *item.unit;
    // The selected unit and those on the player's path skip the zoom thresholds below, but not the
    // map's label switch above.
    if (map.GetSelectedUnit() == unit || UnitExtensions::IsOnPlayerPath(unit)) return true;

    const float zoom = map.WorldToScreenConversion;
    // If major stations had a threshold of 10 and everything else one of 20, a zoom of 15 would
    // label a major station but no minor station and no ship.
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
            return zoom >= map.ShowEverythingZoomLevel && (!unit.IsOwnedByPlayer() || IsPlayerShipWorthLabel(unit));
        case UnitType::Station:
            return zoom >= (UnitExtensions::IsMajorStation(unit) ? map.ShowMajorStationsZoomLevel
                                                                 : map.ShowEverythingZoomLevel);
        case UnitType::Wormhole: return zoom >= map.ShowLabelsZoomLevel;
        case UnitType::Waypoint: return MarksBarePosition(unit);
        default: return false;
    }
}

// Expects a ship the player owns, as its caller has checked. In a fleet of three only the leader
// qualifies, even when the fleet is idle; a ship alone in its fleet qualifies only while the fleet
// has something to do. No ship of the selected fleet qualifies.
bool SectorMapSceneDrawer::IsPlayerShipWorthLabel(const Unit& ship) const {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
    if (!fleet || fleet == sectorMap->GetSelectedFleet()) return false;
    return fleet->GetShips().size() > 1 ? !IsPartOfPlayerFleet(ship) : !fleet->IsIdleAndNoObjectives();
}

// False for the leader itself and for a fleet of one, so a true result means that another ship
// stands for this one.
bool SectorMapSceneDrawer::IsPartOfPlayerFleet(const Unit& unit) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
    return unit.IsOwnedByPlayer() && fleet && fleet->GetShips().size() > 1 && fleet->GetLeaderUnit() != unit;
}
