#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class SectorMap;
class Unit;
struct SectorMapSelectionItem;

// The sector map with its title and its selection panels.
class SectorMapForm : public Component {
    COMPONENT(SectorMapForm, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<SceneObject> StaticTargetInfoTransform;
    bool AllowSelectionConfirm = false;
    std::function<void(SectorMapForm&, const SectorMapSelectionItem&)> SelectedCallback;

    void SetSector(Ref<Sector> value);
    void SetTitleToSectorName();
    void Redraw();
    void SetNextMapAutoRebuildTime();
    void SelectAndCenterOnUnit(Unit& unit);
};
