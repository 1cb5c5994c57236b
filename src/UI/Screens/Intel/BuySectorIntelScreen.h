#pragma once

#include "UI/EngineScreen.h"

class GamePlayer;
class Unit;

// Buys knowledge of sectors.
class BuySectorIntelScreen : public EngineScreen {
    COMPONENT(BuySectorIntelScreen, EngineScreen)

public:
    Ref<Unit> CurrentLocation;
    Ref<GamePlayer> BuyingPlayer;
};
