#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class Faction;
class Image;
class Label;
class ShipBuyScreen;
class ShipTraderItemWrapper;
class ShipTradeScreen;
class Unit;
class UnitShipTrader;

// The shipyard screen: the ships on offer, and buying one.

using ShipOffer = std::shared_ptr<ShipTraderItemWrapper>;

class ShipTradeItemListUI : public ScrollList<ShipOffer> {
    COMPONENT(ShipTradeItemListUI, ScrollList)

public:
    Ref<ShipTradeScreen> ShipTradeUI;
};

// One offer: its name, kind, description, picture and price, coloured by whether the player can pay it.
class ShipTradeItemUI : public ScrollListItem<ShipOffer> {
    COMPONENT(ShipTradeItemUI, ScrollListItem)

public:
    Ref<Label> NameLabel, DescriptionLabel, CostLabel, ClassLabel;
    Ref<Image> ShipImage;

    Ref<ShipTradeScreen> GetShipTradeUI() const;
    int GetCost() const;
    void Refresh() override;
    void RefreshCostLabel();
    void RefreshAffordableLabelColor();
    void RefreshClassLabel();
    void Tick() override;  // prices follow opinions, colours the player's credits

protected:
    void OnToggleValueOn() override;  // the row's toggle is its button: the list keeps no selection
};

// What a dealer sells, with the player's saved designs of the series it deals in, each priced for the player.
class ShipTradeScreen : public EngineScreen {
    COMPONENT(ShipTradeScreen, EngineScreen)

public:
    Ref<Unit> ShipTraderUnit;
    Ref<ShipTradeItemListUI> ItemList;
    Ref<Button> CreateNewVariantButton, ManageVariantsButton;
    std::function<void(ShipBuyScreen&, const std::vector<Ref<Unit>>&)> OnShipBoughtHandler;

    Ref<UnitShipTrader> GetShipTrader() const;
    Ref<Faction> GetShipTraderFaction() const;
    std::vector<ShipOffer> GetItems() const;
    void SetItems();
    void AttemptToBuyShip(const ShipOffer& offer);
    void NavigateToBuyShip();
    ShipOffer ChangeShip(const ShipOffer& current, int change) const;
    void ManageVariantsButtonClick();
    void CreateNewVariantButtonClick() { CreateNewVariant(); }
    void CreateNewVariant();

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    ShipOffer buyingItem;
};
