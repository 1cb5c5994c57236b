#pragma once

#include <map>

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class Label;
class SectorMap;
class SectorMapUnitItem;
class Unit;

// Writes the names beside the sector map's icons, handing its labels out anew every frame. Where two names would
// overlap, only the one that matters more is written: the selection, then what belongs to the player or lies on their
// route, then gates, major stations, other stations and ships. No name goes under a panel that lies over the map, nor
// across the icon of a gate, and a name keeps off other icons where it can. A name stays on the side it was written on
// while that side is still free, so that names do not flick from side to side as ships pass.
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

    Ref<Unit> GetUnitLabelledAt(Vector2 screenPoint) const;  // whose name is written there this frame, if any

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
    bool IsFree(const Rect& area, const SectorMapUnitItem& item) const;
    Rect PlaceLabel(Label& label, Vector3 iconCentre, float gap, Side side);  // gives its screen area
    bool IsTaken(const Rect& area, const SectorMapUnitItem& item) const;      // by another name or a gate
    bool CoversAnotherIcon(const Rect& area, const SectorMapUnitItem& item) const;
    bool IsInView(const Rect& area) const;
    void Keep(const SectorMapUnitItem& item, const Rect& area, Side side);
    void HideSpareLabels();

    std::vector<Ref<Label>> pool;
    std::vector<Rect> placedLabels;  // screen pixels, this frame
    std::vector<Ref<SectorMapUnitItem>> labelled;
    std::vector<ShownIcon> icons;  // this frame
    std::vector<std::pair<Ref<Unit>, Rect>> writtenNames;    // this frame
    std::map<Ref<Unit>, Side> sides, lastSides;  // this frame's and the last frame's
    std::size_t activeLabelCount = 0;
};
