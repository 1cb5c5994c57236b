#pragma once

#include "UI/EngineScreen.h"

class CargoClass;

// Describes one kind of cargo.
class CargoInfoScreen : public EngineScreen {
    COMPONENT(CargoInfoScreen, EngineScreen)

public:
    Ref<CargoClass> cargoClass;
};
