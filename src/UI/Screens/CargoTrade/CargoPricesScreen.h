#pragma once

#include "UI/EngineScreen.h"

class CargoClass;

// The known prices of one kind of cargo.
class CargoPricesScreen : public EngineScreen {
    COMPONENT(CargoPricesScreen, EngineScreen)

public:
    Ref<CargoClass> cargoClass;
};
