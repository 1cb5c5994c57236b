/*
 * Works out what a ship can trade with a dock, explains why a trade is impossible, and carries
 * trades out. It keeps no state: stock, space, prices and credits are looked up again on each
 * call. BuyMax and SellMax find the largest quantity, price it, then move goods and credits, and
 * the describing functions use the same limits so that text and action agree. A positive quantity
 * change moves cargo to the player and a positive cost is paid by the player; a sale has both
 * negative.
 */
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"

namespace CargoTradeHelper {

namespace {

// A missing unit gives a null trader, so callers test only the result.
Ref<CargoTrader> TraderOf(const Ref<Unit>& dockUnit) { return dockUnit ? dockUnit->GetCargoTrader() : nullptr; }

Ref<CargoBayComponent> HoldOf(const Ref<Unit>& unit) { return unit ? unit->GetCargoBayComponent() : nullptr; }

// The trader's own price, zeroed at the player's own dock for what it does not hold without limit.
bool GetPrice(const Ref<Faction>& playerFaction, const Ref<Unit>& dockUnit, const Ref<CargoClass>& cargoClass,
              int quantity, TradeType traderSide, int& price) {
    // Set before any early return, so a false result leaves -1 in the caller's variable and not an
    // earlier price.
    price = -1;
    const Ref<CargoTrader> trader = TraderOf(dockUnit);
    if (!trader || !cargoClass) return false;
    // The side is the trader's: its sell price is what the player pays, its buy price what the
    // player receives.
    const std::optional<int> traderPrice = traderSide == TradeType::Sell
                                               ? trader->GetSellPrice(*cargoClass, playerFaction, quantity)
                                               : trader->GetBuyPrice(*cargoClass, playerFaction, quantity);
    if (!traderPrice) return false;
    price = *traderPrice;
    // A price of 0 still counts as success, so callers must tell free goods from goods that have
    // no price. The dock is known to exist here, because a trader was found through it.
    if (dockUnit->GetFaction() == playerFaction && !trader->HasInfiniteOf(*cargoClass)) price = 0;
    return true;
}

}  // namespace

// A missing unit, hold or class counts as 0, so callers need no checks of their own.
int GetUnitQuantity(Ref<Unit> unit, Ref<CargoClass> cargoClass) {
    const Ref<CargoBayComponent> hold = HoldOf(unit);
    return hold && cargoClass ? hold->GetCountOf(*cargoClass) : 0;
}

int GetUnitFreeSpaceFor(Ref<Unit> unit, Ref<CargoClass> cargoClass) {
    const Ref<CargoBayComponent> hold = HoldOf(unit);
    return hold && cargoClass ? hold->GetFreeSpaceFor(*cargoClass) : 0;
}

bool DockHasInfiniteOfCurrentCargoClass(Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    const Ref<CargoTrader> trader = TraderOf(dockUnit);
    return trader && cargoClass && trader->HasInfiniteOf(*cargoClass);
}

// Callers compare this with real quantities, so UnlimitedStock has to be larger than any of them.
int GetDockQuantity(Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    return DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass) ? UnlimitedStock
                                                                    : GetUnitQuantity(dockUnit, cargoClass);
}

// The player buys what the trader sells, hence the opposite side; GetSellPrice mirrors it.
bool GetBuyPrice(Ref<Faction> playerFaction, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantity, int& price) {
    return GetPrice(playerFaction, dockUnit, cargoClass, quantity, TradeType::Sell, price);
}

bool GetSellPrice(Ref<Faction> playerFaction, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantity,
                  int& price) {
    return GetPrice(playerFaction, dockUnit, cargoClass, quantity, TradeType::Buy, price);
}

// The smallest of free space, stock and what the credits pay for. With space for 40, a stock of
// 25, 200 credits and a price of 12, the goods allow 25 but 200 / 12 gives 16, so the answer is
// 16.
int GetMaxBuyable(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    if (!playerUnit || !cargoClass) return 0;
    int count = GetUnitFreeSpaceFor(playerUnit, cargoClass);
    // Unlimited goods are not capped by the count in the dock's hold.
    if (!DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass))
        count = std::min(count, GetUnitQuantity(dockUnit, cargoClass));
    if (count <= 0) return 0;
    const Ref<Faction> faction = playerUnit->GetFaction();
    int price = -1;
    if (!GetBuyPrice(faction, dockUnit, cargoClass, 1, price)) return 0;
    // Free goods are limited by space and stock alone; this return also keeps a zero price out of
    // the division below.
    if (price < 1) return count;
    const int credits = faction ? faction->GetCredits() : 0;
    return std::min(count, credits / price);
}

int GetMaxSellable(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    const Ref<CargoTrader> trader = TraderOf(dockUnit);
    if (!trader || !playerUnit || !cargoClass) return 0;
    // The trader sets the limit, given how much the player holds and which faction is selling.
    return trader->GetMaxBuyable(GetUnitQuantity(playerUnit, cargoClass), playerUnit->GetFaction(), *cargoClass);
}

int GetMaxPlayerQuantityIgnoreCredits(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    if (!playerUnit || !cargoClass) return 0;
    const int stock = GetDockQuantity(dockUnit, cargoClass);
    int price = -1;
    // Only success matters here: the amount is unused, but a trader that names no price does not
    // sell the cargo.
    if (!GetBuyPrice(playerUnit->GetFaction(), dockUnit, cargoClass, 1, price)) return 0;
    return std::min(stock, GetUnitFreeSpaceFor(playerUnit, cargoClass));
}

bool BuyMax(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    const int quantity = GetMaxBuyable(playerUnit, dockUnit, cargoClass);
    if (quantity <= 0) return false;
    int price = -1;
    // Asked again for the full quantity, since the price can depend on it.
    if (!GetBuyPrice(playerUnit->GetFaction(), dockUnit, cargoClass, quantity, price)) return false;
    // Widened before multiplying: 100000 items at 50000 cost 5 billion, more than a 32-bit int
    // holds.
    DoTransferToPlayerAndExchangeCredits(playerUnit, dockUnit, cargoClass, quantity, std::int64_t{quantity} * price);
    return true;
}

bool SellMax(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass) {
    const int quantity = GetMaxSellable(playerUnit, dockUnit, cargoClass);
    if (quantity <= 0) return false;
    int price = -1;
    if (!GetSellPrice(playerUnit->GetFaction(), dockUnit, cargoClass, quantity, price)) return false;
    // Both signs turn for a sale: 10 items at 7 are passed as -10 and -70.
    DoTransferToPlayerAndExchangeCredits(playerUnit, dockUnit, cargoClass, -quantity,
                                         -(std::int64_t{quantity} * price));
    return true;
}

// Returns the first obstacle found, so the order of the tests decides which one the player reads.
// An empty string means none was found.
std::string WhyCannotTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantityChange,
                           std::optional<int> price, std::int64_t playerCredits, std::int64_t ownerCredits) {
    if (!price) return std::string("Trader does not ") + (quantityChange > 0 ? "sell" : "buy");
    // Negative for a sale: 10 items at 7 give -70, and the last test then asks whether the owner
    // has 70.
    const std::int64_t cost = std::int64_t{*price} * quantityChange;
    if (quantityChange >= 1) {
        if (GetDockQuantity(dockUnit, cargoClass) < quantityChange) return "Insufficient stock";
        const Ref<CargoBayComponent> hold = HoldOf(playerUnit);
        if (!hold || !cargoClass || !hold->CanChangeCargo(*cargoClass, quantityChange))
            return "Insufficient cargo space";
        if (playerCredits < cost) return "Insufficient credits";
    } else if (!DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass)) {
        const Ref<CargoBayComponent> dockHold = HoldOf(dockUnit);
        if (!dockHold || !cargoClass || !dockHold->CanChangeCargo(*cargoClass, -quantityChange))
            return "Station owner has insufficient cargo space";
    } else {
        // A dock with unlimited stock of the cargo needs neither space nor credits to take more.
        return {};
    }
    if (ownerCredits < -cost) return "Station owner has insufficient credits";
    return {};
}

// Gives the quantity and the total, so 16 items at 12 are described with a cost of 192. Empty when
// nothing can be traded.
std::string DescribeMaxTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, bool buying) {
    if (!playerUnit || !dockUnit || !cargoClass) return {};
    const int quantity =
        buying ? GetMaxBuyable(playerUnit, dockUnit, cargoClass) : GetMaxSellable(playerUnit, dockUnit, cargoClass);
    const Ref<Faction> faction = playerUnit->GetFaction();
    int price = -1;
    if (quantity <= 0 || !(buying ? GetBuyPrice(faction, dockUnit, cargoClass, quantity, price)
                                  : GetSellPrice(faction, dockUnit, cargoClass, quantity, price)))
        return {};
    return Format("{0} for {1}", TextFormattingHelper::FormatNumber(quantity),
                  TextFormattingHelper::FormatCredits(std::int64_t{price} * quantity, true));
}

std::string WhyNoMaxTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, bool buying) {
    if (!playerUnit || !dockUnit || !cargoClass) return {};
    // No reason is given while at least one item can be traded.
    if (buying ? GetMaxBuyable(playerUnit, dockUnit, cargoClass) > 0
               : GetMaxSellable(playerUnit, dockUnit, cargoClass) > 0)
        return {};
    // Must be tested here, because WhyCannotTrade does not look at what the player holds when
    // selling.
    if (!buying && GetUnitQuantity(playerUnit, cargoClass) < 1) return "Nothing to sell";
    const Ref<Faction> faction = playerUnit->GetFaction();
    const Ref<Faction> owner = dockUnit->GetFaction();
    int price = -1;
    const bool priced = buying ? GetBuyPrice(faction, dockUnit, cargoClass, 1, price)
                               : GetSellPrice(faction, dockUnit, cargoClass, 1, price);
    // Asks about a single item: if not even one can change hands, its obstacle is the reason for
    // the whole.
    std::string why = WhyCannotTrade(playerUnit, dockUnit, cargoClass, buying ? 1 : -1,
                                     priced ? std::optional<int>(price) : std::nullopt,
                                     faction ? faction->GetCredits() : 0, owner ? owner->GetCredits() : 0);
    // The trader's own limit can be 0 although a single item passes each of those tests, so an
    // empty reason still needs words.
    return why.empty() ? "The trader takes no more" : why;
}

// Expects a quantity already kept within the limits, as BuyMax and SellMax do; credits are not
// checked here.
void DoTransferToPlayerAndExchangeCredits(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass,
                                          int quantityChange, std::int64_t costToPlayer) {
    DoTransferToPlayer(playerUnit, dockUnit, cargoClass, quantityChange);
    // Free transfers, such as those at the player's own dock, move goods without registering a
    // trade.
    if (costToPlayer == 0) return;
    // The sign turns from cost to gain: a purchase for 192 is registered as -192, a sale costing
    // -70 as 70.
    EngineKVO::Instance()->RegisterPlayerTrade(dockUnit, static_cast<float>(-costToPlayer),
                                               FactionTransactionType::Trade, cargoClass, {}, quantityChange);
}

void DoTransferToPlayer(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantityChange) {
    // Without a hold on the player's side nothing moves at all, so the dock does not lose or gain
    // goods alone.
    if (!playerUnit || !cargoClass || !playerUnit->GetCargoBayComponent()) return;
    EngineKVO::Instance()->TransferToPlayerCargoWithMsg(*playerUnit, *cargoClass, quantityChange, true);
    // Unlimited stock is not counted, so the dock's hold stays unchanged in both directions.
    if (DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass)) return;
    if (const Ref<CargoBayComponent> dockHold = HoldOf(dockUnit))
        dockHold->AddToCargoIfFits(*cargoClass, -quantityChange);
}

}  // namespace CargoTradeHelper
