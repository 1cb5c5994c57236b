#pragma once

#include "Platform/Scene/Component.h"

// Ranges and switches of the flight HUD.
class HudSettings : public Component {
    COMPONENT(HudSettings, Component)

public:
    bool ShowTargetBracketsForProjectiles = false;
    float AutoPickTargetMaxRange = 2000;
    float SectorMapScanRangeRange = 1500;
};
