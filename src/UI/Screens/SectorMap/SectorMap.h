#pragma once

#include "Platform/Scene/Component.h"

class SectorMapCurrentTargetController;
class SectorMapItem;
class Unit;
struct SectorMapSelectionItem;

// Draws one sector from above.
class SectorMap : public Component {
    COMPONENT(SectorMap, Component)

public:
    Ref<SectorMapCurrentTargetController> sectorMapCurrentTargetController;
    std::function<bool(Unit&)> CustomUnitDisplayFilter;
    std::function<bool(const SectorMapSelectionItem&)> CustomSelectionFilter;

    void SetSelectedUnit(Ref<Unit> unit);
    void UpdateMapSize();
    void CenterOnUnit(Unit& unit);
    void CenterOnSectorPosition(Vector3 position);
    void SelectAndCenterOnSectorPosition(Vector3 position);

    // Reuses a cleared widget of exactly the template's class when there is one.
    template <class T>
    Ref<T> CreateAndActivateItemWidget(const T& prefab, SceneObject& parent) {
        const Ref<T> widget = GetNewItemWidget(prefab, parent).template As<T>();
        widget->SetActivated(true);
        return widget;
    }

private:
    Ref<SectorMapItem> GetMapItemFromCache(const SectorMapItem& prefab);
    Ref<SectorMapItem> GetNewItemWidget(const SectorMapItem& prefab, SceneObject& parent);

    std::vector<Ref<SectorMapItem>> itemCache;  // in the order they were cleared
};
