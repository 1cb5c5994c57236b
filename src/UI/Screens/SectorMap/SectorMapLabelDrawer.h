#pragma once

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class Label;
class SectorMap;
class SectorMapUnitItem;
class Unit;

// Writes the names beside the sector map's icons, handing its labels out anew every frame. Where two names would
// overlap, only the one that matters more is written: the selection, then what belongs to the player or lies on their
// route, then gates, major stations, other stations and ships. No name goes under a panel that lies over the map, nor
// across the icon of a gate, and a name keeps off other icons where it can.
class SectorMapLabelDrawer : public Component {
    COMPONENT(SectorMapLabelDrawer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<Label> LabelPrefab;
    Ref<SceneObject> LabelHolderTransform;  // at the map area's origin
    Vector3 LabelOffsetFudge;
    std::vector<Ref<SceneObject>> KeepClearOf;  // panels over the map: no name is written under one while it is shown
    std::vector<Ref<SceneObject>> KeepOffWherePossible;  // marks over the map, such as the selection's: as an icon

    void Tick();
    void ClearLabels();

private:
    enum class Side { Right, Left };  // of the icon
    struct ShownIcon {
        Ref<SectorMapUnitItem> Item;
        Rect Area;  // screen pixels
        bool IsLandmark;
    };

    static bool IsLandmark(const Unit& unit);
    static int GetLabelPriority(const SectorMapUnitItem& item, Ref<Unit> selected);  // lower is written first
    void DrawLabel(const SectorMapUnitItem& item);
    Rect PlaceLabel(Label& label, Vector3 iconCentre, float gap, Side side);  // gives its screen area
    bool IsTaken(const Rect& area, const SectorMapUnitItem& item) const;      // by another name or a gate
    bool CoversAnotherIcon(const Rect& area, const SectorMapUnitItem& item) const;
    bool IsInView(const Rect& area) const;
    void Keep(const Rect& area);
    void HideSpareLabels();

    std::vector<Ref<Label>> pool;
    std::vector<Rect> placedLabels;  // screen pixels, this frame
    std::vector<Ref<SectorMapUnitItem>> labelled;
    std::vector<ShownIcon> icons;  // this frame
    std::size_t activeLabelCount = 0;
};
