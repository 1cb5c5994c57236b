#pragma once

#include "Platform/Scene/Component.h"

class SectorMap;
class SectorMapLabelDrawer;
class Unit;

// Turns a tap on the button that covers the map area into a selection: the icon under the finger, else the unit whose
// name is written there, else the nearest icon, else the position itself.
class SectorMapUnitSelector : public Component {
    COMPONENT(SectorMapUnitSelector, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<SectorMapLabelDrawer> labelDrawer;  // optional: without it a name is not a place to tap
    float MaxSelectDistance = 100;  // in the units of the interface

    void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<Unit> FindUnitAt(Vector2 screenPoint) const;
    Ref<Unit> FindUnitNear(Vector3 areaPosition) const;
};

// Makes a tap on a unit's icon set the HUD's target.
class SectorMapSelectableUnit : public Component {
    COMPONENT(SectorMapSelectableUnit, Component)

public:
    void OnClick();

protected:
    void OnCreated() override;
};
