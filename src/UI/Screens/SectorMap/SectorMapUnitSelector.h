#pragma once

#include "Platform/Scene/Component.h"

class SectorMap;
class Unit;

// Turns a tap on the button that covers the map area into a selection: the nearest icon, else the position itself.
class SectorMapUnitSelector : public Component {
    COMPONENT(SectorMapUnitSelector, Component)

public:
    Ref<SectorMap> sectorMap;
    float MaxSelectDistance = 100;  // in the units of the interface

    void OnClick();

protected:
    void OnCreated() override;

private:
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
