#pragma once

#include "Common/Enum.h"
#include "Common/Units/TradeType.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class AdvancedCargoUsageSlider;
class CargoBayComponent;
class CargoClass;
class CargoTrader;
class CargoTradeScreen;
class Faction;
class Graphic;
class Image;
class Label;
class Toggle;
class TradePriceDisplay;
class Unit;

// How the market's rows are ordered.
enum class CargoTradeSortMode { Name = 0, BuyPrice = 1, SellPrice = 2, ShipQuantity = 3, DockQuantity = 4 };
ENUM_NAMES(CargoTradeSortMode, Name, BuyPrice, SellPrice, ShipQuantity, DockQuantity)

// Which of the market's rows are shown.
enum class TraderFilterCargoType { All = 0, Cargo = 1, Ammo = 2 };
ENUM_NAMES(TraderFilterCargoType, All, Cargo, Ammo)

// The market's rows: every class the trader deals in (or every class, while the screen shows all), and what the ship
// holds besides.
class TradeItemListUI : public ScrollList<Ref<CargoClass>> {
    COMPONENT(TradeItemListUI, ScrollList)

public:
    Ref<CargoTradeScreen> TradeMenuUI;  // the screen above it when none

    Ref<CargoTradeScreen> GetTradeMenu();

protected:
    void awake() override;
    bool DetermineIsStale() override;
    void OnRefreshing() override;

private:
    Items GatherItems(CargoTradeScreen& screen, const CargoTrader& trader) const;
    void SortItems(CargoTradeScreen& screen, Items& items) const;
};

// A caption that sorts the market by its column. The screen's sort arrow goes beside the one that sorts.
class TradeMenuColumnHeader : public Component {
    COMPONENT(TradeMenuColumnHeader, Component)

public:
    CargoTradeSortMode SortMode = CargoTradeSortMode::ShipQuantity;

    void OnClick();
    void PositionFilterGraphic();

protected:
    void OnCreated() override { FindScreenAndButton(); }

private:
    void FindScreenAndButton();

    Ref<CargoTradeScreen> tradeMenuUI;
    Ref<Button> button;
    bool isFound = false;
};

// Buys as much as the player can, or sells as much as the trader takes, of one row's cargo.
class BuySellMaxButton : public Component {
    COMPONENT(BuySellMaxButton, Component)

public:
    TradeType PlayerTradeType = TradeType::Buy;
    Ref<CargoClass> cargoClass;
    Ref<Unit> DockUnit, PlayerUnit;
    Ref<Label> AmountLabel;  // optional: what a tap would trade, "1,041 for 49,968 Cr", before it is tapped

    bool ShouldBeInteractable() const;
    void BuySellMax();
    std::string GetAmountText() const;  // empty when nothing can be traded
    void ExplainRefusal() const;        // a tap while it cannot trade says why in a quick message

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<Button> button;
};

// One row of the market.
class TradeMenuCargoItem : public ScrollListItem<Ref<CargoClass>> {
    COMPONENT(TradeMenuCargoItem, ScrollListItem)

public:
    Ref<Image> CargoImage;
    Ref<Label> CargoItemNameLabel, CompatibleEquipmentLabel, DockCargoAmountLabel, PlayerCargoAmountLabel;
    Ref<TradePriceDisplay> BuyTradePriceDisplay, SellTradePriceDisplay;
    Ref<BuySellMaxButton> BuyMaxButton, SellMaxButton;

    Ref<CargoTradeScreen> GetTradeUI() const;
    void Refresh() override;
    void Tick() override { Refresh(); }
    void RefreshPrices(Ref<CargoTrader> trader, Ref<Faction> playerFaction);
    void RefreshCargoCounts();
    void TryShowItem();

protected:
    void OnActiveInList() override;
    void OnToggleValueOn() override;  // a row is tapped through its toggle
};

// A dock's cargo market: a row per cargo class with the trader's prices, both holds' counts and the largest trades,
// sorted by a column and filtered by kind. A row opens the trade of that one class.
class CargoTradeScreen : public EngineScreen {
    COMPONENT(CargoTradeScreen, EngineScreen)

public:
    using SortPriceMode = CargoTradeSortMode;

    Ref<Unit> DockedUnit, DockUnit;  // set by the opener; the screen follows their holds
    bool InvalidateWhenUnitsNull = false;
    SortPriceMode SortMode = SortPriceMode::ShipQuantity;
    int SortDirection = -1;
    TraderFilterCargoType CargoTypeFilter = TraderFilterCargoType::All;
    bool ShowAllCargos = true;  // lists classes the trader does not deal in too

    Ref<TradeItemListUI> ItemList;
    Ref<Button> FilterModeButton;  // may be none
    Ref<Label> FilterModeLabel;    // may be none
    Ref<Toggle> ShowCompatibleAmmoOnlyToggle;
    Ref<Button> CargoTradeWarningButton;
    Ref<Label> TitleLabel, TradingShipLabel;
    Ref<AdvancedCargoUsageSlider> PlayerCargoUsageSlider, DockCargoUsageSlider;

    Ref<CargoTrader> GetUnitTrader() const { return unitTrader; }
    bool IsStale() const { return isStale; }
    void SetStale(bool value) { isStale = value; }

    // Prices per item, the player's way round; -1 when there is none
    int GetBuyPrice(Ref<CargoClass> cargoClass) const;
    int GetSellPrice(Ref<CargoClass> cargoClass) const;
    bool GetBuyPrice(Ref<CargoClass> cargoClass, int quantity, int& price) const;
    bool GetSellPrice(Ref<CargoClass> cargoClass, int quantity, int& price) const;
    bool GetBuyPrice(Ref<CargoClass> cargoClass, int& price) const { return GetBuyPrice(cargoClass, 1, price); }
    bool GetSellPrice(Ref<CargoClass> cargoClass, int& price) const { return GetSellPrice(cargoClass, 1, price); }

    bool IsCargoClassCompatible(Ref<CargoClass> cargoClass) const;  // throws without a class
    bool PassesFilter(const CargoClass& cargoClass) const;
    Ref<CargoClass> SwitchCargo(Ref<CargoClass> current, int step) const;

    // Sorting and filtering
    void SortItems(SortPriceMode sortMode);
    void RegisterColumnHeader(SortPriceMode sortMode, Ref<TradeMenuColumnHeader> header) {
        columnHeaders[sortMode] = header;
    }
    void PositionFilterGraphic();
    void ChangeFilterMode();
    void ShowCompatibleAmmoOnlyToggleValueChanged(bool value);
    void CargoTradeWarningButtonClick();

    void RefreshTitleLabel();
    void RefreshTradingShipLabel();

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    void update() override;
    void onDestroy() override;

private:
    bool IsValid() const;
    void FollowHolds();
    void WatchHold(Ref<CargoBayComponent>& watched, Ref<Unit> unit);
    void RefreshFilterLabel();

    Ref<CargoTrader> unitTrader;
    Ref<CargoBayComponent> dockedHold, dockHold;  // whose changes mark the screen stale
    std::map<SortPriceMode, Ref<TradeMenuColumnHeader>> columnHeaders;
    bool isStale = true;
};
