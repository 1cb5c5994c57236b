#pragma once

#include "Platform/Scene/Component.h"

class Label;
class SectorMap;
class SectorMapUnitItem;

// Writes the names beside the sector map's icons, handing its labels out anew every frame.
class SectorMapLabelDrawer : public Component {
    COMPONENT(SectorMapLabelDrawer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<Label> LabelPrefab;
    Ref<SceneObject> LabelHolderTransform;  // at the map area's origin
    Vector3 LabelOffsetFudge;

    void Tick();
    void ClearLabels();

private:
    void DrawLabel(const SectorMapUnitItem& item);
    void HideSpareLabels();

    std::vector<Ref<Label>> pool;
    std::size_t activeLabelCount = 0;
};
