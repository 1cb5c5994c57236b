#pragma once

#include "UI/EngineScreen.h"

class Faction;

// A faction's income and spending.
class FactionTransactionsScreen : public EngineScreen {
    COMPONENT(FactionTransactionsScreen, EngineScreen)

public:
    Ref<Faction> faction;
};
