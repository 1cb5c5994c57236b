#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Common/Units/TradeType.h"
#include "Platform/Scene/Component.h"

class CargoBayComponent;
class CargoClass;
class EngineEconomySettings;
class Faction;
class Unit;
class UnitComponentHolder;

// The band of stock over which a market's price for one cargo moves, in items and in rising order.
struct CargoTraderStockLevels {
    int LowStockMin = 0;
    int LowStock = 0;
    int HighStock = 0;
    int HighStockMax = 0;
    bool Bought = false;
    bool Sold = false;
};

// A market's bands of stock by cargo class id, in rising order of id. A market asks it for every price it gives, so it
// lies in one block, each id beside its bands: a market deals in a handful of cargoes, whose entries take a line or
// two side by side, and the search for an id ends on the line that holds its bands, where with the ids in an array of
// their own a look-up read a line of ids and then, in another block, the line of the bands.
class CargoTraderStockTable {
public:
    using Entry = std::pair<int, CargoTraderStockLevels>;

    const CargoTraderStockLevels* Find(int cargoClassId) const;
    const CargoTraderStockLevels& At(int cargoClassId) const;  // throws std::out_of_range without one
    void Set(int cargoClassId, const CargoTraderStockLevels& levels);

    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

// What a market deals in besides the goods of its own factory.
class CargoTraderPriceSetter : public Component {
    COMPONENT(CargoTraderPriceSetter, Component)

public:
    bool SetAllEquipmentPrices = false;
    bool SetAllDeployablePrices = false;
    bool SetAllPrices = false;
    std::vector<Ref<CargoClass>> SetSpecificPrices;

    bool Lists(const CargoClass& cargoClass) const;
    bool Covers(const CargoClass& cargoClass) const;  // equipment and kits traded at list price, whatever the stock
};

// A station's cargo market. Prices follow its stock, its faction's markup and that faction's opinion of the other
// party. Directions are the trader's: it buys from and sells to the other party. No price means no deal.
class CargoTrader : public Component {
    COMPONENT(CargoTrader, Component)

public:
    Ref<CargoTraderPriceSetter> PriceSetter;

    void Init();
    Ref<Unit> GetUnit() const;
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    // The hold as its holder handed it, or none until the holder does; unlike the counts of stock, which then ask
    // the holder, it reads nothing past the market's own line.
    Ref<CargoBayComponent> GetKeptHold() const { return hold; }
    // Called by its holder as the holder's unit changes, so that GetUnit and the counts of stock answer from here.
    void KeepUnitOf(const UnitComponentHolder& holder);

    // What it deals in. The sets and the map hold cargo class ids.
    bool IsSellerOf(const CargoClass& cargoClass) const;
    bool IsBuyerOf(const CargoClass& cargoClass) const;
    bool IsConsumer() const;
    const std::set<int>& GetSoldCargoClasses() const;
    const std::set<int>& GetBoughtCargoClasses() const;
    const std::set<int>& GetSoldTradableCargoClasses() const;
    const std::set<int>& GetBoughtTradableCargoClasses() const;
    void CacheCargoTypes() const;
    void CacheCargoTypesIfNeeded() const;

    // Stock
    const CargoTraderStockTable& GetStockLevels() const { return cachedStockLevels; }
    std::optional<CargoTraderStockLevels> GetStockLevelsForCargo(const CargoClass& cargoClass) const;
    static CargoTraderStockLevels CreateStockLevels(int maxQuantity, const EngineEconomySettings& economy, bool bought,
                                                    bool sold);
    float GetStockLevelsForCargoPercent(const CargoClass& cargoClass) const;  // of the maximum; needs stock levels
    std::optional<float> FindStockLevelsForCargoPercent(const CargoClass& cargoClass) const;  // none without them
    float GetStockLevelsForCargoPercent01(const CargoClass& cargoClass) const;
    int GetCargoCountOf(const CargoClass& cargoClass) const;
    std::string GetCargoCountStr(const CargoClass& cargoClass) const;
    bool HasInfiniteOf(const CargoClass& cargoClass) const;
    int GetMaxBuyable(int maxPossibleBuyable, Ref<Faction> otherFaction, const CargoClass& cargoClass) const;
    // The same, with the price multiplier for buying that quantity (GetBuyPriceMultiplier) when it came out on the
    // way, as it does whenever the other party's credits do not cut the quantity. Empty otherwise.
    std::pair<int, std::optional<float>> GetMaxBuyableAndPriceMultiplier(int maxPossibleBuyable,
                                                                         Ref<Faction> otherFaction,
                                                                         const CargoClass& cargoClass) const;

    // Multipliers on the base price: from the stock alone, with the markup, and with the opinion too.
    std::optional<float> GetPriceMultiplierFromStockLevels(const CargoClass& cargoClass, int newQuantity,
                                                           TradeType tradeType) const;
    std::optional<float> CalculatePriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                  TradeType tradeType, int tradeQuantity) const;
    std::optional<float> GetPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                            TradeType tradeType, int tradeQuantity) const;
    std::optional<float> GetBuyPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction = {},
                                               int tradeQuantity = 1) const;
    std::optional<float> GetSellPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction = {},
                                                int tradeQuantity = 1) const;

    // Credits per item
    std::optional<int> GetPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction, TradeType tradeType,
                                int tradeQuantity) const;
    std::optional<int> GetBuyPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction = {},
                                   int tradeQuantity = 1) const;
    std::optional<int> GetSellPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction = {},
                                    int tradeQuantity = 1) const;
    bool HasBuyPrice(const CargoClass& cargoClass) const { return GetBuyPriceMultiplier(cargoClass).has_value(); }
    bool HasSellPrice(const CargoClass& cargoClass) const { return GetSellPriceMultiplier(cargoClass).has_value(); }
    bool HasPrice(const CargoClass& cargoClass) const { return HasBuyPrice(cargoClass) || HasSellPrice(cargoClass); }

protected:
    void OnDestroyed() override;

private:
    struct CargoIds {
        std::set<int> all;
        std::set<int> tradable;
    };

    // A class's bands (none without them) and the count held, for a price worked out where they were found already.
    struct StockInHand {
        const CargoTraderStockLevels* Levels = nullptr;
        int Count = 0;
    };

    bool IsCovered(const CargoClass& cargoClass) const;
    Ref<CargoBayComponent> GetHold() const;
    static std::optional<float> GetPriceMultiplierFromStockLevels(const CargoTraderStockLevels* levels, int newQuantity,
                                                                  TradeType tradeType);
    std::optional<float> CalculatePriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                  TradeType tradeType, int tradeQuantity,
                                                  const StockInHand* stockInHand) const;
    std::optional<CargoTraderStockLevels> CreateStockLevelsForCargo(const CargoClass& cargoClass) const;

    bool hasInit = false;
    Ref<UnitComponentHolder> unitComponents;
    // Its holder's unit, kept beside the holder's reference: a trade route's checks ask a market for its station again
    // and again, and the holder lies behind an entry and a line of its own. Empty until the holder has a unit, and
    // until then GetUnit asks the holder.
    Ref<Unit> unit;
    // Its holder's hold, kept in the same way: every price a market gives counts its stock, and a trade fleet asks the
    // markets of its route for a price at each of its checks. A holder takes its hold once, when it is first set up,
    // and never another, so a copy once taken stays the holder's; until then the holder is asked.
    Ref<CargoBayComponent> hold;
    CargoTraderStockTable cachedStockLevels;
    mutable bool hasCachedCargoTypes = false;
    mutable CargoIds soldIds;
    mutable CargoIds boughtIds;
};
