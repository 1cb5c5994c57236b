#pragma once

#include "Platform/Scene/Component.h"

// Grid and level of detail of the sector map.
class SectorMapSettings : public Component {
    COMPONENT(SectorMapSettings, Component)

public:
    float UnimportantZoomLevel = 0.1f;
    float GridLineSpacing = 1000;
};
