#pragma once

#include "UI/EngineScreen.h"

class Fleet;

// A fleet's running and queued orders.
class OrdersScreen : public EngineScreen {
    COMPONENT(OrdersScreen, EngineScreen)

public:
    bool NavigateBackWhenFleetInvalid = false;

    void SetOrderedFleet(Ref<Fleet> fleet);
};
