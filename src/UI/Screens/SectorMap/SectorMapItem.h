#pragma once

#include "Platform/Scene/Component.h"

class SectorMap;

// One widget on the sector map.
class SectorMapItem : public Component {
    COMPONENT(SectorMapItem, Component)

public:
    Ref<SectorMap> sectorMap;

    virtual void SetActivated(bool active);
};
