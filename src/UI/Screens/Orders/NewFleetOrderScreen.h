#pragma once

#include "UI/EngineScreen.h"

class NewOrderTarget;

// Chooses a new order for ships or fleets.
class NewFleetOrderScreen : public EngineScreen {
    COMPONENT(NewFleetOrderScreen, EngineScreen)

public:
    std::shared_ptr<NewOrderTarget> OrderTarget;
    std::function<void()> OrderIssuedCallback;
    bool StackOrder = false;
};
