#pragma once

#include "Platform/Scene/Component.h"

// The price in credits of learning where a unit is.
class SectorIntelSettings : public Component {
    COMPONENT(SectorIntelSettings, Component)

public:
    int BuyIntelCostPerTurret = 200;
    int BuyIntelCostPerStation = 1000;
    int BuyIntelCostPerAsteroid = 300;
    int BuyIntelCostPerWormhole = 1000;
    int BuyIntelCostMiscCost = 100;
};
