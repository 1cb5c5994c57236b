/*
 * Places one sector on a flat, zoomable area and manages the widgets and the selection on it.
 * World x and z become the area's x and y, measured from the sector's origin and scaled by
 * WorldToScreenConversion; moving the view means moving the area the opposite way. Widgets pass
 * between mapItems, which are on show, and itemCache, from which they are taken again before new
 * ones are instantiated. Selection is held by the target controller, to which the selection
 * methods forward.
 */
#include "UI/Screens/SectorMap/SectorMap.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

DESCRIBE(SectorMap) {
    schema.Fields(FIELD(WorldToScreenConversion), REQUIRED(MapAreaTransform), FIELD(MapScrollRect),
                  FIELD(ShowLabelsToggle), FIELD(sectorMapCurrentTargetController), REQUIRED(GridLinesItemsRoot),
                  REQUIRED(ScanRangeItemsRoot), REQUIRED(BackgroundUnitsRoot), REQUIRED(OtherUnitsRoot),
                  REQUIRED(WormholesRoot), REQUIRED(ShipAndStationUnitsRoot), REQUIRED(OverlayRoot),
                  FIELD(MapAreaBorderDistance), FIELD(MinDrawSize), FIELD(MinPlayerUnitDrawSize),
                  FIELD(UnitSizeMultiplierShips), FIELD(UnitSizeMultiplierStations), FIELD(UnitSizeMultiplierOther),
                  FIELD(MinTargetSpriteSize), FIELD(SelectedUnitSpriteSizeMultiplier),
                  FIELD(SelectedUnitSpriteSizeFudge), FIELD(ShowLabelsZoomLevel), FIELD(ShowMajorStationsZoomLevel),
                  FIELD(ShowEverythingZoomLevel));
}

// Without a sector the origin is zero, so world and sector positions coincide.
Vector3 SectorMap::GetOrigin() const { return sector ? sector->GetObject().GetPosition() : Vector3(); }

// Height is dropped. With the sector at (1000, 0, 0) and zoom 2, the world point (1100, 5, 50)
// lands at (200, 100) on the area.
Vector3 SectorMap::ConvertWorldToScreen(Vector3 worldPosition) const {
    const Vector3 local = worldPosition - GetOrigin();
    return Vector3(local.x, local.z, 0) * WorldToScreenConversion;
}

Vector3 SectorMap::ConvertMapAreaLocalPositionToWorld(Vector3 areaPosition) const {
    return GetOrigin() + ConvertMapAreaLocalSectorPosition(areaPosition);
}

// Undoes the scaling of ConvertWorldToScreen, with height 0, and needs a zoom other than 0. At
// zoom 2, (200, 100) gives (100, 0, 50).
Vector3 SectorMap::ConvertMapAreaLocalSectorPosition(Vector3 areaPosition) const {
    return Vector3(areaPosition.x, 0, areaPosition.y) / WorldToScreenConversion;
}

// The result is the middle of the view mirrored through the sector's origin, because the area's
// offset is not negated. It belongs with SetViewWorldPosition, not with CenterOnWorldPosition.
// With the origin at zero and the view centred on (100, 0, 50) at zoom 2, the area lies at (-200,
// -100) and this gives (-100, 0, -50); written back at zoom 4 it moves the area to (-400, -200),
// which still centres the same point.
Vector3 SectorMap::GetViewWorldPosition() const {
    return ConvertMapAreaLocalPositionToWorld(MapAreaTransform->GetObject().GetLocalPosition());
}

void SectorMap::SetViewWorldPosition(Vector3 position) {
    MapAreaTransform->SetAnchoredPosition(ConvertWorldToScreen(position));
}

float SectorMap::GetMapWorldRadius() const {
    return GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginUpperBound + MapAreaBorderDistance;
}

// The size depends on the zoom, so call this again whenever the zoom changes. A map radius of 1200
// at zoom 0.5 makes a square of 1200 map units a side.
void SectorMap::UpdateMapSize() {
    MapAreaTransform->SetSize(Vector2(2 * GetMapWorldRadius() * WorldToScreenConversion));
}

// A position out of bounds is logged and leaves the view where it was.
void SectorMap::CenterOnWorldPosition(Vector3 worldPosition) {
    const Vector3 local = worldPosition - GetOrigin();
    if (!UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(local))
        return Log::Warning(
            "Cannot center on world position. Position is out of bounds. Sector: {0}. Local Position: {1}", sector,
            local);
    // Negated because the area has to move left to bring a point on its right to the middle.
    MapAreaTransform->SetAnchoredPosition(-ConvertWorldToScreen(worldPosition));
    // Scrolling still under way would otherwise carry the view off the point.
    if (MapScrollRect) MapScrollRect->StopMovement();
}

void SectorMap::CenterOnSectorPosition(Vector3 position) { CenterOnWorldPosition(GetOrigin() + position); }

void SectorMap::CenterOnUnit(Ref<Unit> unit) {
    if (unit && unit->GetSector() == sector) CenterOnSectorPosition(unit->GetSectorPosition());
}

void SectorMap::CenterOnLocalUnit() { CenterOnUnit(EngineKVO::Instance()->GetLocalUnit()); }

// The view is centred whatever TrySelect decides.
void SectorMap::SelectAndCenterOnSectorPosition(Vector3 position) {
    sectorMapCurrentTargetController->TrySelect(SectorMapSelectionItem::FromSectorPosition(sector, position));
    CenterOnSectorPosition(position);
}

std::vector<Ref<SectorMapUnitItem>> SectorMap::GetUnitItems() const {
    std::vector<Ref<SectorMapUnitItem>> icons;
    for (const Ref<SectorMapItem>& item : mapItems)
        if (const auto icon = item.As<SectorMapUnitItem>()) icons.push_back(icon);
    return icons;
}

void SectorMap::ClearItems() {
    // The list is emptied before the loop, so anything that deactivating an item sets off finds
    // mapItems already clear and cannot disturb the walk.
    for (const Ref<SectorMapItem>& item : std::exchange(mapItems, {})) {
        item->SetActivated(false);
        itemCache.push_back(item);
    }
}

void SectorMap::RepositionMapItems() {
    for (const Ref<SectorMapItem>& item : mapItems) item->Reposition();
}

Ref<SectorMapItem> SectorMap::GetMapItemFromCache(const SectorMapItem& prefab) {
    // Two templates of one class, such as the major and the minor grid line, are told apart by name.
    const auto found = std::ranges::find_if(itemCache, [&](const Ref<SectorMapItem>& item) {
        return &item->GetComponentKind() == &prefab.GetComponentKind() &&
               item->GetObject().GetName() == prefab.GetObject().GetName();
    });
    if (found == itemCache.end()) return {};
    // The reference is copied first, since erasing invalidates the iterator.
    const Ref<SectorMapItem> item = *found;
    itemCache.erase(found);
    return item;
}

// A reused item still has its sectorMap from when it was created, as the cache belongs to this
// map. It comes back deactivated, and neither path adds the widget to mapItems: the caller does
// that through AddItem, or ClearItems will not collect it.
Ref<SectorMapItem> SectorMap::GetNewItemWidget(const SectorMapItem& prefab, SceneObject& layer) {
    const Ref<SectorMapItem> cached = GetMapItemFromCache(prefab);
    if (!cached) return Instantiate(prefab, layer, [this](SectorMapItem& item) { item.sectorMap = this; });
    cached->GetObject().SetParent(layer, Keep::LocalPose);
    return cached;
}

std::optional<SectorMapSelectionItem> SectorMap::GetSelectedObject() const {
    return sectorMapCurrentTargetController ? sectorMapCurrentTargetController->SelectedObject : std::nullopt;
}

void SectorMap::SetSelectedObject(std::optional<SectorMapSelectionItem> item) {
    if (sectorMapCurrentTargetController) sectorMapCurrentTargetController->SelectedObject = item;
    Refresh();
}

Ref<Unit> SectorMap::GetSelectedUnit() const {
    return sectorMapCurrentTargetController ? sectorMapCurrentTargetController->GetSelectedUnit() : nullptr;
}

void SectorMap::SetSelectedUnit(Ref<Unit> unit) {
    if (sectorMapCurrentTargetController) sectorMapCurrentTargetController->SetSelectedUnit(unit);
    Refresh();
}

Ref<Fleet> SectorMap::GetSelectedFleet() const {
    return sectorMapCurrentTargetController ? sectorMapCurrentTargetController->GetSelectedFleet() : nullptr;
}

void SectorMap::Refresh() {
    if (sectorMapCurrentTargetController) sectorMapCurrentTargetController->Refresh();
}

// Expects sector to be set already. The controller receives it before OnShown picks a target, so
// that the pick does not run with the previous sector still in place.
void SectorMap::OnSectorChanged() {
    if (sectorMapCurrentTargetController) sectorMapCurrentTargetController->sector = sector;
    OnShown();
}

void SectorMap::OnShown() {
    if (sectorMapCurrentTargetController) sectorMapCurrentTargetController->AutopickHudTarget();
}
