#pragma once

#include <cstdint>

#include "UI/EngineScreen.h"

class AdvancedCargoUsageSlider;
class CargoClass;
class CargoTradeScreen;
class Image;
class Label;
class Slider;
class Unit;

// Buys and sells one kind of cargo. The player proposes how much of it the ship should hold, with a two-sided slider
// (the left half sells, the right half buys) or the plus and minus buttons; the screen shows the price, the cost and
// the holds afterwards, and says why a trade is refused. It sits above the market, whose prices it uses.
class CargoTradeItemScreen : public EngineScreen {
    COMPONENT(CargoTradeItemScreen, EngineScreen)

public:
    Ref<Unit> DockedUnit, DockUnit;  // the player's unit, and the one with the trader
    Ref<CargoClass> cargoClass;      // set by the opener; SetCargoClass when it changes
    float QuantitySliderPower = 2;

    Ref<Slider> QuantitySlider;  // 0..1, the middle holds what is held
    Ref<Button> BuyMaxButton, BuySellButton, SellMaxButton, AddCargoButton, RemoveCargoButton, ShowPricesButton,
        InfoButton;
    Ref<Button> NextCargoButton, PreviousCargoButton;  // may be none
    Ref<Label> QuantityLabel, QuantityChangeLabel, PriceLabel, CostLabel, BuySellLabel, AvailableLabel,
        BuyAllPriceLabel, SellAllPriceLabel, VolumeText, UnableToTradeText;
    Ref<Label> CurrentCargoTypeLabel;  // may be none
    Ref<Label> BuyMaxAmountLabel,
        SellMaxAmountLabel;  // may be none: what the max buttons would trade, and for how much
    Ref<Image> CargoIconImage;
    Ref<AdvancedCargoUsageSlider> PlayerCargoUsageSlider, DockCargoUsageSlider;

    // The proposal
    Ref<CargoClass> GetCargoClass() const { return shownClass; }
    void SetCargoClass(Ref<CargoClass> value);
    int GetNewPlayerQuantity() const { return newPlayerQuantity; }
    void SetNewPlayerQuantity(int value);  // never below 0
    void ResetPlayerQuantity();
    void ResetSliderPosition();

    // Reading the proposal
    int GetPlayerQuantity() const;
    int GetPlayerQuantity(Ref<CargoClass> ofClass) const;
    int GetPlayerQuantityChange() const { return newPlayerQuantity - GetPlayerQuantity(); }
    bool IsBuying() const { return shownClass && newPlayerQuantity >= GetPlayerQuantity(); }
    int GetDockQuantity() const;
    int GetTotalQuantity() const { return GetPlayerQuantity() + GetDockQuantity(); }
    bool DockHasInfiniteOfCurrentCargoClass() const;
    int GetMaxBuyable() const;
    int GetMaxPlayerQuantity() const;
    int GetMaxSellable() const;
    bool CanSellMax() const { return GetMaxSellable() > 0; }
    bool GetCurrentPrice(int& price) const;
    bool GetCurrentCostToPlayer(std::int64_t& cost) const;
    bool CanDoTransfer() const;
    int GetPlayerCredits() const;
    bool CanPlayerAffordCost(std::int64_t cost) const { return GetPlayerCredits() >= cost; }
    bool CanTraderAffordCost(std::int64_t cost) const;
    bool CanAffordSliderTransfer() const;
    float CargoUsageAfterTransfer() const;
    float CargoUsage01AfterTransfer() const;
    float GetSliderValueNormalized() const;
    int GetSliderCurrentQuantity() const;
    float GetSliderPosition() const;

    // Trading
    bool CanBuySell(std::string& message) const;
    void BuySell();
    void BuyMax();
    void SellMax();
    void AddCargo();
    void RemoveCargo();
    void NextCargo() { SwitchCargo(1); }
    void PreviousCargo() { SwitchCargo(-1); }
    void SwitchCargo(int step);
    void ShowPrices();
    void ShowCargoInfo();

protected:
    void awake() override;
    void onEnable() override;
    void refresh() override;
    void update() override;
    void onDestroy() override;

private:
    void QuantitySlider_ValueChanged(float value);
    void OnBuyOrSell();
    void RefreshCargoUsageSlider();
    void RefreshQuantityAndCost();
    void RefreshMaxPrices();
    void RefreshTradeButton();
    void ExplainRefusedMax(bool buying) const;
    void ShowVolume();

    Ref<CargoTradeScreen> tradeMenu;
    Ref<CargoClass> shownClass;
    int newPlayerQuantity = 0;
    bool isSettingSliderManually = false;
};
