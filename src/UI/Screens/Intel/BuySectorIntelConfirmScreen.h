#pragma once

#include "UI/EngineScreen.h"

class Unit;

// Lists what a purchase of intel revealed.
class BuySectorIntelConfirmScreen : public EngineScreen {
    COMPONENT(BuySectorIntelConfirmScreen, EngineScreen)

public:
    std::vector<Ref<Unit>> units;
};
