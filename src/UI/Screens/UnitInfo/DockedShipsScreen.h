#pragma once

#include "UI/EngineScreen.h"

class UnitHangar;

// The ships in a hangar.
class DockedShipsScreen : public EngineScreen {
    COMPONENT(DockedShipsScreen, EngineScreen)

public:
    Ref<UnitHangar> Hangar;
    bool NavigateBackWhenUnitInvaild = false;
};
