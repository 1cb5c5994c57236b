#pragma once

#include <functional>

#include "Common/Units/UnitType.h"
#include "UI/Screens/SectorMap/SectorMapItem.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"

class Fleet;
class NewOrderTarget;
class ScrollView;
class SectorMapCurrentTargetController;
class Toggle;
class WidgetRect;

// One sector seen from above, on an area that scrolls and zooms. It holds the widgets that the drawer puts on it, and
// decides which units may be seen and selected. The area's parent has its origin in the middle of the view.
class SectorMap : public Component {
    COMPONENT(SectorMap, Component)

public:
    Ref<Sector> sector;
    float WorldToScreenConversion = 1;  // the zoom: map units per world unit

    Ref<WidgetRect> MapAreaTransform;
    Ref<ScrollView> MapScrollRect;                                           // may be left out
    Ref<Toggle> ShowLabelsToggle;                                            // labels always show without it
    Ref<SectorMapCurrentTargetController> sectorMapCurrentTargetController;  // nothing is selected without it

    // Layers, each at the area's origin
    Ref<SceneObject> GridLinesItemsRoot, ScanRangeItemsRoot, BackgroundUnitsRoot, OtherUnitsRoot, WormholesRoot,
        ShipAndStationUnitsRoot, OverlayRoot;

    float MapAreaBorderDistance = 200;
    float MinDrawSize = 20;
    float MinPlayerUnitDrawSize = 30;
    float UnitSizeMultiplierShips = 1.4f;
    float UnitSizeMultiplierStations = 1;
    float UnitSizeMultiplierOther = 1;
    float MinTargetSpriteSize = 35;
    float SelectedUnitSpriteSizeMultiplier = 1.4f;
    float SelectedUnitSpriteSizeFudge = 11.4f;

    // The zooms from which labels show
    float ShowLabelsZoomLevel = 16;  // of wormholes
    float ShowMajorStationsZoomLevel = 16;
    float ShowEverythingZoomLevel = 16;

    // Set by whoever uses the map as a picker
    std::function<bool(Unit&)> CustomUnitDisplayFilter;
    std::function<bool(const SectorMapSelectionItem&)> CustomSelectionFilter;

    // Coordinates
    Vector3 ConvertWorldToScreen(Vector3 worldPosition) const;  // to a position on the area
    Vector3 ConvertMapAreaLocalPositionToWorld(Vector3 areaPosition) const;
    Vector3 ConvertMapAreaLocalSectorPosition(Vector3 areaPosition) const;
    // Reading this, changing the zoom and writing it back keeps the middle of the view in place.
    Vector3 GetViewWorldPosition() const;
    void SetViewWorldPosition(Vector3 position);
    float GetMapWorldRadius() const;
    void UpdateMapSize();

    void CenterOnWorldPosition(Vector3 worldPosition);
    void CenterOnSectorPosition(Vector3 position);
    void CenterOnUnit(Ref<Unit> unit);  // if it is in this sector
    void CenterOnLocalUnit();
    void SelectAndCenterOnSectorPosition(Vector3 position);

    // Items
    const std::vector<Ref<SectorMapItem>>& GetItems() const { return mapItems; }
    std::vector<Ref<SectorMapUnitItem>> GetUnitItems() const;
    void AddItem(SectorMapItem& item) { mapItems.push_back(item); }
    void ClearItems();  // they are kept for reuse
    void RepositionMapItems();
    template <class T>
    Ref<T> CreateAndActivateItemWidget(const T& prefab, SceneObject& layer) {
        const Ref<T> widget = GetNewItemWidget(prefab, layer).template As<T>();
        widget->SetActivated(true);
        return widget;
    }

    // Selection. The setters ask no filter and raise no event.
    std::optional<SectorMapSelectionItem> GetSelectedObject() const;
    void SetSelectedObject(std::optional<SectorMapSelectionItem> item);
    Ref<Unit> GetSelectedUnit() const;
    void SetSelectedUnit(Ref<Unit> unit);
    Ref<Fleet> GetSelectedFleet() const;
    void Refresh();
    void OnSectorChanged();
    void OnShown();

    // What is shown and what may be selected
    static bool CanShowUnitType(UnitType type);
    static bool AlwaysShowUnitOnMap(const Unit& unit);
    static bool PreferToShowUnitOnMap(Unit& unit, const NewOrderTarget& ordered);
    static bool ShouldShowScanRangeItemForUnit(Ref<Unit> unit);
    bool ShouldShowUnitOnMap(Ref<Unit> unit, Ref<Sector> inSector) const;
    bool ShowUnitAtCurrentZoomLevel(const Unit& unit) const;
    bool AreLabelsShown() const;
    bool CanSelectUnit(Unit& unit) const;
    bool CanSelectSectorPosition(Vector3 position) const;
    float GetTargetPersistTime() const;  // how long a moving unit stays after it was last seen

    // How units are drawn
    SceneObject& GetTransformTargetForUnit(const Unit& unit) const;
    static float GetImageDrawSize(float objectRadius, float sizeMultiplier) {
        return 2 * objectRadius * sizeMultiplier;
    }
    float GetUnitSizeMultiplier(UnitType type) const;
    Vector2 GetUnitDrawSizes(const Unit& unit) const;     // world units
    float GetUnitBracketsDrawSize(Ref<Unit> unit) const;  // map units; none stands for a position

private:
    Vector3 GetOrigin() const;
    Ref<SectorMapItem> GetMapItemFromCache(const SectorMapItem& prefab);
    Ref<SectorMapItem> GetNewItemWidget(const SectorMapItem& prefab, SceneObject& layer);

    std::vector<Ref<SectorMapItem>> mapItems;
    std::vector<Ref<SectorMapItem>> itemCache;  // in the order they were cleared
};
