#pragma once

#include <optional>

#include "UI/EngineScreen.h"
#include "UI/MessageBoxTypes.h"

class EngineKVO;
class Faction;
class Image;
class Label;
class ShipTraderItemWrapper;
class Slider;
class Sprite;
class Toggle;
class Unit;
class UnitClass;
class UnitShipTrader;

// Buys one or more ships of one offer from a dealer: pays, builds them with their equipment and cargo, docks them at
// the dealer or puts them beside it, and can make a fleet of them or put the player into the first.
class ShipBuyScreen : public EngineScreen {
    COMPONENT(ShipBuyScreen, EngineScreen)

public:
    Ref<Unit> ShipTraderUnit;
    std::shared_ptr<ShipTraderItemWrapper> CurrentItem;
    Event<ShipBuyScreen&, const std::vector<Ref<Unit>>&> OnShipBought;

    Ref<Slider> QuantitySlider;
    Ref<Label> TotalCostText, ShipDealerText, DockShipsLabel;
    Ref<Image> ShipImage;
    Ref<Toggle> DockShipsToggle, CreateFleetToggle;
    Ref<Button> BuyButton, BuyAndEnterShipButton, ShowInfoButton, CustomizeButton;

    // Prices and kinds, for every screen that prices a ship or names a class's kind
    static int GetItemSaleCostPerUnit(EngineKVO& engine, int saleCost, Ref<Faction> seller, Ref<Faction> buyer);
    static int GetItemSaleCostPerUnit(EngineKVO& engine, const Unit& unitForSale, Ref<Faction> seller,
                                      Ref<Faction> buyer);
    static std::string GetUnitClassification(const Unit& unit);

    Ref<UnitShipTrader> GetShipTrader() const;
    int GetBuyQuantity() const;
    int GetCurrentItemCostPerUnit() const;
    int64_t GetTotalCost() const;
    bool CanAffordPurchase() const;
    bool CanAffordSinglePurchase() const;
    static bool UnitAbleToDockUnit(Ref<Unit> dockUnit, Ref<Unit> dealer);
    static bool CurrentUnitCanDockUnit(Ref<Unit> dockUnit, const UnitClass& unitClass, int quantity);
    bool AbleToDockNewShip() const;

    bool TryBuy(bool enterShip);
    void TryBuyWithoutEnter() { TryBuy(false); }
    void TryBuyAndEnter() { TryBuy(true); }
    bool TryBuyInternal(bool enterShip, bool dockShips, bool createFleet);
    void Buy(bool enterShip, bool dockShips, bool createFleet);
    static void AddMessages(const std::vector<Ref<Unit>>& newShips);

    std::string GetItemName() const;
    std::string GetShipDealerText() const;
    std::string GetTotalCostText() const;
    Ref<Sprite> GetShipSprite() const;
    void RefreshCurentItemData();
    void ShowShipInfo();
    void CustomizeButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void RegisterTransaction(int cost);
    Ref<Unit> SpawnUnit();
    bool TryDockBoughtShipLogIfError(Unit& newUnit, Unit& dock);
    void ShowNoFreeHangarsMessagePrompt(bool enterShip);

    std::optional<bool> wasAffordable;
};
