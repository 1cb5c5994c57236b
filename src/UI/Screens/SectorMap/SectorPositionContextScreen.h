#pragma once

#include "UI/EngineScreen.h"
#include "Engine/Sectors/SectorTarget.h"

// What the player can do with a point in a sector.
class SectorPositionContextScreen : public EngineScreen {
    COMPONENT(SectorPositionContextScreen, EngineScreen)

public:
    SectorTarget sectorTarget;
};
