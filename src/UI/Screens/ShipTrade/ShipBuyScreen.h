#pragma once

#include "UI/EngineScreen.h"

class ShipTraderItemWrapper;
class Unit;

// Buys one kind of ship.
class ShipBuyScreen : public EngineScreen {
    COMPONENT(ShipBuyScreen, EngineScreen)

public:
    Ref<Unit> ShipTraderUnit;
    std::shared_ptr<ShipTraderItemWrapper> CurrentItem;
    Event<ShipBuyScreen&, const std::vector<Ref<Unit>>&> OnShipBought;

    static std::string GetUnitClassification(const Unit& unit);
};
