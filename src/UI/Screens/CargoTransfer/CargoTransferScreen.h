#pragma once

#include "UI/EngineScreen.h"

class Unit;

// Moves cargo between two units.
class CargoTransferScreen : public EngineScreen {
    COMPONENT(CargoTransferScreen, EngineScreen)

public:
    bool NavigateBackWhenUnitInvaild = false;

    void SetUnits(Ref<Unit> left, Ref<Unit> right);
};
