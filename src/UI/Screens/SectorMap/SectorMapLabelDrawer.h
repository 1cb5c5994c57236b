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
// across the icon of a gate.
class SectorMapLabelDrawer : public Component {
    COMPONENT(SectorMapLabelDrawer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<Label> LabelPrefab;
    Ref<SceneObject> LabelHolderTransform;  // at the map area's origin
    Vector3 LabelOffsetFudge;
    std::vector<Ref<SceneObject>> KeepClearOf;  // panels over the map: no name is written under one while it is shown

    void Tick();
    void ClearLabels();

private:
    static bool IsLandmark(const Unit& unit);
    static int GetLabelPriority(const SectorMapUnitItem& item, Ref<Unit> selected);  // lower is written first
    void DrawLabel(const SectorMapUnitItem& item);
    void HideSpareLabels();

    std::vector<Ref<Label>> pool;
    std::vector<Rect> placedLabels;  // screen pixels, this frame
    std::vector<Ref<SectorMapUnitItem>> labelled;
    std::vector<std::pair<Ref<SectorMapUnitItem>, Rect>> landmarks;  // their icons, in screen pixels
    std::size_t activeLabelCount = 0;
};
