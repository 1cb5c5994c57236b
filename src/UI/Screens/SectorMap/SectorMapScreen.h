#pragma once

#include "UI/EngineScreen.h"

class SectorMapForm;

// The screen around the sector map.
class SectorMapScreen : public EngineScreen {
    COMPONENT(SectorMapScreen, EngineScreen)

public:
    Ref<SectorMapForm> sectorMapForm;
};
