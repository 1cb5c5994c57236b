#pragma once

#include "Platform/Scene/Component.h"

class Label;
class SectorMap;
class SectorMapUnitItem;

// Writes the names beside the sector map's icons, handing its labels out anew every frame: each name starts just right
// of its icon's bracket size. The labels are reused, so a label may pass from one unit to another between frames.
class SectorMapLabelDrawer : public Component {
    COMPONENT(SectorMapLabelDrawer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<Label> LabelPrefab;
    Ref<SceneObject> LabelHolderTransform;  // at the map area's origin
    Vector3 LabelOffsetFudge;               // added to every name's position

    void Tick();
    void ClearLabels();

private:
    Ref<Label> GetLabel();
    void DrawLabel(const SectorMapUnitItem& item);
    Ref<Label> InstantiateLabel();

    std::vector<Ref<Label>> pool;          // every label made, in the order made
    std::vector<Ref<Label>> activeLabels;  // this frame's, in the order used
};
