#pragma once

#include "Platform/Scene/Component.h"

class SectorMap;
class Unit;

// Turns a tap on the button that covers the map area into a selection: the nearest icon that is shown and may be
// selected, within reach of the finger, else the position under it.
class SectorMapUnitSelector : public Component {
    COMPONENT(SectorMapUnitSelector, Component)

public:
    Ref<SectorMap> sectorMap;
    float MaxSelectDistance = 100;  // screen pixels

    void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<Unit> FindNearestUnit(Vector2 screenPoint) const;
};

// Makes a tap on a unit's icon set the HUD's target.
class SectorMapSelectableUnit : public Component {
    COMPONENT(SectorMapSelectableUnit, Component)

public:
    void OnClick();

protected:
    void OnCreated() override;
};
