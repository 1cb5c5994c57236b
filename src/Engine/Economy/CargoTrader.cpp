/*
 * Runs a station's market: which cargoes it deals in, how much it will take and at what price.
 * Init must come first, as it finds the holder and fills the table of stock bands that the later
 * answers look up; the count held is read from the hold each time. A price goes from the stock's
 * place in its bands through the faction's markup and opinion to whole credits, and an empty
 * result at one step ends the deal. The sets of sold and bought ids are collected at the first
 * request and then kept.
 */
#include "Engine/Economy/CargoTrader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

namespace {

// Stands in for a share of the hold where there is no factory whose volumes could divide it.
constexpr int UnmanufacturedGoodsMaxStock = 100;

// How far a count has come through a band of stock; 0 in an empty band.
float ProgressThroughBand(int count, int from, int to) {
    return InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(count));
}

}  // namespace

// A binary search, so the entries must stay in rising order of id. The pointer leads into the
// vector and does not outlast an insertion by Set.
const CargoTraderStockLevels* CargoTraderStockTable::Find(int cargoClassId) const {
    // The id takes 4 bytes, the four levels 16 and the two flags 2, with 2 more of padding.
    static_assert(sizeof(Entry) == 24);
    // This finds the first id that is not below the one asked for, which may be another: among 3,
    // 7 and 9, a search for 5 stops at 7, hence the comparison in the next line.
    const auto found = std::ranges::lower_bound(entries, cargoClassId, {}, &Entry::first);
    return found == entries.end() || found->first != cargoClassId ? nullptr : &found->second;
}

const CargoTraderStockLevels& CargoTraderStockTable::At(int cargoClassId) const {
    const CargoTraderStockLevels* levels = Find(cargoClassId);
    if (!levels) throw std::out_of_range("no stock levels for cargo class " + std::to_string(cargoClassId));
    return *levels;
}

// Replaces the bands of an id already there, so no id appears twice, and otherwise inserts at the
// place that keeps the order Find needs.
void CargoTraderStockTable::Set(int cargoClassId, const CargoTraderStockLevels& levels) {
    const auto place = std::ranges::lower_bound(entries, cargoClassId, {}, &Entry::first);
    if (place != entries.end() && place->first == cargoClassId) {
        place->second = levels;
        return;
    }
    entries.insert(place, {cargoClassId, levels});
}

DESCRIBE(CargoTraderPriceSetter) {
    schema.Fields(FIELD(SetAllEquipmentPrices), FIELD(SetAllDeployablePrices), FIELD(SetAllPrices),
                  FIELD(SetSpecificPrices));
}

DESCRIBE(CargoTrader) { schema.Fields(FIELD(PriceSetter)); }

bool CargoTraderPriceSetter::Lists(const CargoClass& cargoClass) const {
    return std::ranges::count(SetSpecificPrices, Ref(cargoClass)) > 0;
}

// A class that is neither equipment nor deployable is not covered even when listed; its listing
// counts in CreateStockLevelsForCargo instead.
bool CargoTraderPriceSetter::Covers(const CargoClass& cargoClass) const {
    return (cargoClass.IsEquipment && (SetAllEquipmentPrices || Lists(cargoClass))) ||
           (cargoClass.IsDeployable && (SetAllDeployablePrices || Lists(cargoClass)));
}

void CargoTrader::Init() {
    if (hasInit) return;
    // Set before the work, so that a call arriving during the set-up returns at once and the
    // trader is not entered twice among the engine's traders.
    hasInit = true;
    EngineKVO& engine = *EngineKVO::Instance();
    engine.Traders.push_back(this);
    unitComponents = GetComponent<UnitComponentHolder>();
    // The holder must be stored by now, since KeepUnitOf ignores a holder that is not this
    // trader's own.
    if (unitComponents) KeepUnitOf(*unitComponents);
    // Before the loop below, which sizes the stock bands from the factory's input and output
    // volumes.
    if (const auto factory = GetComponent<UnitCargoFactory>()) factory->Init();

    for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses())
        if (const auto levels = CreateStockLevelsForCargo(*cargoClass))
            cachedStockLevels.Set(cargoClass->UniqueId, *levels);
}

// Undoes the entry made by Init. The engine object may already be gone when the trader is
// destroyed.
void CargoTrader::OnDestroyed() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) std::erase(engine->Traders, Ref(this));
}

Ref<Unit> CargoTrader::GetUnit() const {
    // Both copies must share a 64-byte stretch of the object with the holder's reference; a member
    // added between them could break this.
    static_assert(offsetof(CargoTrader, unit) / 64 == offsetof(CargoTrader, unitComponents) / 64);
    static_assert(offsetof(CargoTrader, hold) / 64 == offsetof(CargoTrader, unitComponents) / 64);
    // Told from the reference itself: the copy is the holder's own whenever it was handed, gone or not.
    return unit.GetInstanceId() != 0 ? unit : unitComponents->GetUnit();
}

// A call that comes before Init does nothing, as no holder is stored yet; Init then makes the call
// itself.
void CargoTrader::KeepUnitOf(const UnitComponentHolder& holder) {
    if (unitComponents != &holder) return;
    unit = holder.GetUnit();
    hold = holder.GetCargoBayComponent();
}

Ref<CargoBayComponent> CargoTrader::GetHold() const {
    return hold.GetInstanceId() != 0 ? hold : unitComponents->GetCargoBayComponent();
}

// Without a factory, the price setter decides, and the goods are both bought and sold. With one,
// inputs are bought and outputs sold, and other goods get no bands.
std::optional<CargoTraderStockLevels> CargoTrader::CreateStockLevelsForCargo(const CargoClass& cargoClass) const {
    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    const Ref<UnitCargoFactory> factory = unitComponents->FactoryComponent;
    if (!factory) {
        // The blanket flag needs the economy's consent as well, while a class listed by name does
        // not.
        const bool isPriced =
            PriceSetter && ((economy.SetMiscPrices && PriceSetter->SetAllPrices) || PriceSetter->Lists(cargoClass));
        return isPriced ? std::optional(CreateStockLevels(UnmanufacturedGoodsMaxStock, economy, true, true))
                        : std::nullopt;
    }

    // The hold's share is divided among the goods by volume, then turned into items. A share of
    // 0.4 in a hold of 1000, for goods making up 30 of a total volume of 60 at 2 per item, gives
    // 100 items.
    const auto maxStock = [&](float holdShare, float volume, float totalVolume) {
        return RoundToInt(holdShare * unitComponents->CargoCapacity * (volume / totalVolume) / cargoClass.Volume);
    };
    // Inputs are asked about first, so a class that is both input and output is treated as bought
    // and not as sold.
    if (factory->GetInputQuantity(cargoClass) > 0)
        return CreateStockLevels(maxStock(economy.CargoFactoryBayInputReserve, factory->GetInputVolume(cargoClass),
                                          factory->GetTotalInputVolume()),
                                 economy, true, false);
    if (factory->GetOutputQuantity(cargoClass) > 0)
        return CreateStockLevels(maxStock(economy.CargoFactoryBayOutputReserve, factory->GetOutputVolume(cargoClass),
                                          factory->GetTotalOutputVolume()),
                                 economy, false, true);
    return std::nullopt;
}

// With a maximum of 200 and shares of 0.1, 0.25 and 0.75, the levels are 20, 50, 150 and 200. They
// rise only if the shares in the settings do. Under a small maximum, rounding can make neighbours
// equal and leave a band empty.
CargoTraderStockLevels CargoTrader::CreateStockLevels(int maxQuantity, const EngineEconomySettings& economy,
                                                      bool bought, bool sold) {
    const auto level = [&](float share) { return RoundToInt(static_cast<float>(maxQuantity) * share); };
    return {level(economy.CargoFactoryLowStockMin),
            level(economy.CargoFactoryLowStock),
            level(economy.CargoFactoryHighStock),
            maxQuantity,
            bought,
            sold};
}

bool CargoTrader::IsCovered(const CargoClass& cargoClass) const {
    return PriceSetter && PriceSetter->Covers(cargoClass);
}

// Covered goods count as sold, and in IsBuyerOf as bought, whether they have stock bands or not.
bool CargoTrader::IsSellerOf(const CargoClass& cargoClass) const {
    const auto levels = GetStockLevelsForCargo(cargoClass);
    return IsCovered(cargoClass) || (levels && levels->Sold);
}

bool CargoTrader::IsBuyerOf(const CargoClass& cargoClass) const {
    const auto levels = GetStockLevelsForCargo(cargoClass);
    return IsCovered(cargoClass) || (levels && levels->Bought);
}

bool CargoTrader::IsConsumer() const {
    return unitComponents->FactoryComponent && unitComponents->FactoryComponent->IsConsumer();
}

// The reference is to the trader's own set, whose contents change when CacheCargoTypes runs again.
const std::set<int>& CargoTrader::GetSoldCargoClasses() const {
    CacheCargoTypesIfNeeded();
    return soldIds.all;
}

const std::set<int>& CargoTrader::GetBoughtCargoClasses() const {
    CacheCargoTypesIfNeeded();
    return boughtIds.all;
}

const std::set<int>& CargoTrader::GetSoldTradableCargoClasses() const {
    CacheCargoTypesIfNeeded();
    return soldIds.tradable;
}

const std::set<int>& CargoTrader::GetBoughtTradableCargoClasses() const {
    CacheCargoTypesIfNeeded();
    return boughtIds.tradable;
}

// Collects both pairs of sets afresh. Run before Init, it would find no stock bands and keep just
// the covered goods, and the sets would stay so until it is called again. A later change to the
// price setter also needs a new call.
void CargoTrader::CacheCargoTypes() const {
    const auto collect = [this](bool (CargoTrader::*deals)(const CargoClass&) const) {
        CargoIds ids;
        for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
            if (!(this->*deals)(*cargoClass)) continue;
            ids.all.insert(cargoClass->UniqueId);
            if (cargoClass->IsTraded) ids.tradable.insert(cargoClass->UniqueId);
        }
        return ids;
    };
    soldIds = collect(&CargoTrader::IsSellerOf);
    boughtIds = collect(&CargoTrader::IsBuyerOf);
    hasCachedCargoTypes = true;
}

void CargoTrader::CacheCargoTypesIfNeeded() const {
    if (!hasCachedCargoTypes) CacheCargoTypes();
}

std::optional<CargoTraderStockLevels> CargoTrader::GetStockLevelsForCargo(const CargoClass& cargoClass) const {
    const CargoTraderStockLevels* levels = cachedStockLevels.Find(cargoClass.UniqueId);
    return levels ? std::optional(*levels) : std::nullopt;
}

// Throws for a class without bands. The divisor is at least 1, so a maximum of 0 does no harm, and
// the result can pass 1: 150 held against a maximum of 100 gives 1.5.
float CargoTrader::GetStockLevelsForCargoPercent(const CargoClass& cargoClass) const {
    const int maxStock = cachedStockLevels.At(cargoClass.UniqueId).HighStockMax;
    return static_cast<float>(GetCargoCountOf(cargoClass)) / static_cast<float>(std::max(maxStock, 1));
}

// Looks the bands up once and uses them for both the test and the division.
std::optional<float> CargoTrader::FindStockLevelsForCargoPercent(const CargoClass& cargoClass) const {
    const CargoTraderStockLevels* levels = cachedStockLevels.Find(cargoClass.UniqueId);
    if (!levels) return std::nullopt;
    return static_cast<float>(GetCargoCountOf(cargoClass)) / static_cast<float>(std::max(levels->HighStockMax, 1));
}

float CargoTrader::GetStockLevelsForCargoPercent01(const CargoClass& cargoClass) const {
    return Clamp01(GetStockLevelsForCargoPercent(cargoClass));
}

int CargoTrader::GetCargoCountOf(const CargoClass& cargoClass) const {
    const Ref<CargoBayComponent> bay = GetHold();
    return bay ? bay->GetCountOf(cargoClass) : 0;
}

std::string CargoTrader::GetCargoCountStr(const CargoClass& cargoClass) const {
    return HasInfiniteOf(cargoClass) ? "999" : Format("{0:N0}", GetCargoCountOf(cargoClass));
}

// The price is asked last, as it is the costliest test. It is the price of one item with no other
// party named, so a trader without a faction has no endless stock.
bool CargoTrader::HasInfiniteOf(const CargoClass& cargoClass) const {
    return (cargoClass.IsEquipment || cargoClass.IsDeployable) &&
           GameSettings::Current().EquipmentDealerInfiniteCargo && HasSellPrice(cargoClass);
}

int CargoTrader::GetMaxBuyable(int maxPossibleBuyable, Ref<Faction> otherFaction, const CargoClass& cargoClass) const {
    return GetMaxBuyableAndPriceMultiplier(maxPossibleBuyable, otherFaction, cargoClass).first;
}

// Narrows the quantity by space and stock, then by what the trader's own faction can pay, since
// that faction is the buyer. The bands and the count are found once and serve both the limit and
// the price.
std::pair<int, std::optional<float>> CargoTrader::GetMaxBuyableAndPriceMultiplier(int maxPossibleBuyable,
                                                                                  Ref<Faction> otherFaction,
                                                                                  const CargoClass& cargoClass) const {
    const StockInHand stock{cachedStockLevels.Find(cargoClass.UniqueId), GetCargoCountOf(cargoClass)};
    int quantity = maxPossibleBuyable;
    if (!HasInfiniteOf(cargoClass)) {
        // Covered goods are not excepted here: unless their stock is endless, they too need bands
        // marked as bought.
        if (!stock.Levels || !stock.Levels->Bought) return {0, std::nullopt};
        // Asked for 50, with space for 40 and 70 held of at most 100, the trader takes 30. Stock
        // above the maximum makes this negative, which the test for less than 1 catches.
        quantity =
            std::min({quantity, GetHold()->GetFreeSpaceFor(cargoClass), stock.Levels->HighStockMax - stock.Count});
    }
    const Ref<Faction> owner = GetUnit()->GetFaction();
    if (quantity < 1 || !owner) return {0, std::nullopt};
    // A move within one faction is not paid for, so credits set no limit and no multiplier is
    // worked out.
    if (otherFaction == owner) return {quantity, std::nullopt};

    // As GetBuyPrice, keeping the multiplier, and with the stock found above.
    std::optional<float> multiplier =
        CalculatePriceMultiplier(cargoClass, otherFaction, TradeType::Buy, quantity, &stock);
    if (!multiplier) return {0, std::nullopt};
    multiplier = owner->ApplyFactionOpinionToPriceMultiplier(TradeType::Buy, otherFaction, *multiplier);
    // Rounded up as in GetPrice, so that the limit below is reckoned with the price that will be
    // asked.
    const int price = CeilToInt(*multiplier * static_cast<float>(cargoClass.BasePrice));
    // A price of 0 must not become a divisor, and then credits set no limit. Otherwise 240 credits
    // at 12 each cut 30 items to 20.
    const int affordable = price > 0 ? std::min(quantity, owner->GetCredits() / price) : quantity;
    // The multiplier was worked out for the full quantity. A smaller purchase leaves less stock
    // and may have another price, so after a cut it is withheld.
    return {affordable, affordable == quantity ? multiplier : std::nullopt};
}

std::optional<float> CargoTrader::GetPriceMultiplierFromStockLevels(const CargoClass& cargoClass, int newQuantity,
                                                                    TradeType tradeType) const {
    return GetPriceMultiplierFromStockLevels(cachedStockLevels.Find(cargoClass.UniqueId), newQuantity, tradeType);
}

// Dearest while stock is short, level through the middle band, and cheapest when the store is full.
std::optional<float> CargoTrader::GetPriceMultiplierFromStockLevels(const CargoTraderStockLevels* levels,
                                                                    int newQuantity, TradeType tradeType) {
    const bool isBuying = tradeType == TradeType::Buy;
    if (!levels || !(isBuying ? levels->Bought : levels->Sold)) return std::nullopt;

    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    const float lowest = isBuying ? economy.CargoFactoryMinBuyPrice : economy.CargoFactoryMinSellPrice;
    const float highest = isBuying ? economy.CargoFactoryMaxBuyPrice : economy.CargoFactoryMaxSellPrice;
    // With limits of 0.8 and 1.2 the middle is 1. Under levels 20, 50, 150 and 200, a stock of 35
    // is halfway through the lower band and gives 1.1, 100 gives 1, and 175 gives 0.9.
    const float middle = Lerp(lowest, highest, 0.5f);

    // Past the maximum the trader stops buying but still sells, at its lowest price. A stock
    // exactly at the maximum is still bought.
    if (newQuantity > levels->HighStockMax) return isBuying ? std::nullopt : std::optional(lowest);
    if (newQuantity < levels->LowStock)
        return Lerp(highest, middle, ProgressThroughBand(newQuantity, levels->LowStockMin, levels->LowStock));
    // Stock between LowStock and HighStock comes here too, and stays at the middle price because
    // its progress through the upper band counts as 0.
    return Lerp(middle, lowest, ProgressThroughBand(newQuantity, levels->HighStock, levels->HighStockMax));
}

std::optional<float> CargoTrader::CalculatePriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                           TradeType tradeType, int tradeQuantity) const {
    return CalculatePriceMultiplier(cargoClass, otherFaction, tradeType, tradeQuantity, nullptr);
}

// A caller that has already found the bands and the count passes them in; with a null pointer they
// are looked up here, after the checks that may make them needless.
std::optional<float> CargoTrader::CalculatePriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                           TradeType tradeType, int tradeQuantity,
                                                           const StockInHand* stockInHand) const {
    const Ref<Faction> owner = GetUnit()->GetFaction();
    if (!owner || !owner->WillBuyCargoType(cargoClass)) return std::nullopt;
    // Covered goods skip the stock altogether: the multiplier starts at 1, and the owner's own
    // faction pays no markup on it.
    if (IsCovered(cargoClass)) return otherFaction == owner ? 1 : owner->MarkupPriceMultiplier(tradeType, 1);

    const int count = stockInHand ? stockInHand->Count : GetCargoCountOf(cargoClass);
    const CargoTraderStockLevels* levels =
        stockInHand ? stockInHand->Levels : cachedStockLevels.Find(cargoClass.UniqueId);
    // Buying is priced at the stock as it will be after the trade, selling at the stock as it is:
    // with 70 held, a trade of 30 is judged at 100 or at 70. The sum is made in 64 bits so that a
    // huge quantity cannot overflow.
    const int stock = SaturateToInt(int64_t{count} + (tradeType == TradeType::Buy ? tradeQuantity : 0));
    const std::optional<float> fromStock = GetPriceMultiplierFromStockLevels(levels, stock, tradeType);
    if (!fromStock) return std::nullopt;
    return owner->MarkupPriceMultiplier(tradeType, *fromStock);
}

std::optional<float> CargoTrader::GetPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                     TradeType tradeType, int tradeQuantity) const {
    const std::optional<float> multiplier =
        CalculatePriceMultiplier(cargoClass, otherFaction, tradeType, tradeQuantity);
    if (!multiplier) return std::nullopt;
    // The faction exists here, because CalculatePriceMultiplier gives nothing without one.
    return GetUnit()->GetFaction()->ApplyFactionOpinionToPriceMultiplier(tradeType, otherFaction, *multiplier);
}

std::optional<float> CargoTrader::GetBuyPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                        int tradeQuantity) const {
    return GetPriceMultiplier(cargoClass, otherFaction, TradeType::Buy, tradeQuantity);
}

std::optional<float> CargoTrader::GetSellPriceMultiplier(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                                         int tradeQuantity) const {
    return GetPriceMultiplier(cargoClass, otherFaction, TradeType::Sell, tradeQuantity);
}

// The price of each item is rounded up, not that of the lot: a multiplier of 1.1 on a base price
// of 15 gives 17, so ten items cost 170.
std::optional<int> CargoTrader::GetPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction, TradeType tradeType,
                                         int tradeQuantity) const {
    const std::optional<float> multiplier = GetPriceMultiplier(cargoClass, otherFaction, tradeType, tradeQuantity);
    if (!multiplier) return std::nullopt;
    return CeilToInt(*multiplier * static_cast<float>(cargoClass.BasePrice));
}

// A larger quantity is judged at a fuller stock, so it can change the price of each item, or leave
// none once it would pass the maximum.
std::optional<int> CargoTrader::GetBuyPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                            int tradeQuantity) const {
    return GetPrice(cargoClass, otherFaction, TradeType::Buy, tradeQuantity);
}

// The quantity does not alter this price, since a sale is judged at the stock before it.
std::optional<int> CargoTrader::GetSellPrice(const CargoClass& cargoClass, Ref<Faction> otherFaction,
                                             int tradeQuantity) const {
    return GetPrice(cargoClass, otherFaction, TradeType::Sell, tradeQuantity);
}
