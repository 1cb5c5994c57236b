#pragma once

#include "UI/EngineScreen.h"

class EngineKVO;
class Faction;
class Image;
class Label;
class Unit;

// Sells the ship the player is in to the station it is docked at, for the value offered when the screen opened.
class SellShipScreen : public EngineScreen {
    COMPONENT(SellShipScreen, EngineScreen)

public:
    Ref<Label> SellShipLabel;
    Ref<Image> ShipImage;
    Ref<Button> ConfirmSaleButton;

    static int GetTradeInCost(EngineKVO& engine, Ref<Unit> unitBeingSold, Ref<Faction> seller, Ref<Faction> buyer);
    void ConfirmSale();
    Ref<Unit> GetUnitBeingSold() const { return unitBeingSold; }
    int GetSaleCredits() const { return saleCredits; }

protected:
    void awake() override;
    void refresh() override;

private:
    Ref<Unit> unitBeingSold;
    int saleCredits = 0;
};
