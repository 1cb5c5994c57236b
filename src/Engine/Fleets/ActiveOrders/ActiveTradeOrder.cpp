/*
 * Runs a fleet's trade trip as a state machine that the tick moves forward: GoBuy, Buying,
 * PostBuy, GoSell, Selling, PostSell and back to None, where the route is dropped. A tick with a
 * route validates it first and only then acts on the state. SetCurrentState is the one place that
 * changes the state, and it keeps the trade network claim, the change time and the docking target
 * in step with it. A change to None releases the route, so tradeRoute must not be used after one.
 * The manual order at the end puts the player's route back whenever the base class has cleared it.
 */
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Common/RequestLine.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

DESCRIBE(ActiveTradeOrder) {}
DESCRIBE(ActiveManualTradeOrder) {}

namespace {

using TradeState = ActiveTradeOrderState;

// PostBuy still counts, so the claim outlasts the purchase until the transfer wait ends. Moves
// among these three states leave the registration alone; only entering or leaving the group
// changes it.
bool ClaimsStock(TradeState state) {
    return state == TradeState::GoBuy || state == TradeState::Buying || state == TradeState::PostBuy;
}

Ref<Unit> GetStationOf(Ref<CargoTrader> trader) { return trader ? trader->GetUnit() : nullptr; }

// In some worlds AI factions trade without credits.
bool IsExemptFromCredits(const Faction& faction) {
    return !faction.IsPlayerFaction() && !EngineKVO::Instance()->GetWorld()->AITradePurchaseRequiresCredits;
}

// A negative price per unit books a purchase and a positive one a sale: 50 units at -20 give a
// value of -1000. Trade with a station of our own faction books nothing, so goods move between own
// units without credits.
void BookCargoTrade(Faction& ourFaction, Unit& station, CargoClass& cargoClass, int quantity, int creditsPerUnit,
                    ICreditsSource& creditsSource) {
    if (station.GetFaction() == ourFaction) return;
    // The product is taken in 64 bits, since 100,000 units at 50,000 credits would overflow an
    // int.
    const auto value = static_cast<float>(int64_t{creditsPerUnit} * quantity);
    ourFaction.RegisterNormalTradeWithFaction(station, station.GetFaction(), value, FactionTransactionType::Trade,
                                              cargoClass, {}, quantity, &creditsSource);
}

}  // namespace

// Passing an empty route only drops the claim and the route; the state stays as it is, so callers
// that end a trip also set None. A route with a BuyLocation starts at GoBuy, and one with only a
// SellLocation starts at GoSell, for goods already aboard.
void ActiveTradeOrder::SetTradeRoute(std::shared_ptr<AITradeRoute> value) {
    if (value == tradeRoute) return;
    // The old claim goes while the old route is still in place, before the new one can register.
    DeregisterFromTradeNetwork();
    tradeRoute = std::move(value);
    if (!tradeRoute) return;
    // SetCurrentState registers only on entering a claiming state. If the order is already in
    // GoBuy or Buying, the change below would not register the new route, so it is done here.
    if (ClaimsStock(currentState)) RegisterOnTradeNetwork();
    if (tradeRoute->BuyLocation)
        SetCurrentState(TradeState::GoBuy);
    else if (tradeRoute->SellLocation)
        SetCurrentState(TradeState::GoSell);
}

// Setting the current state again does nothing: it neither restarts a wait nor renews the change
// time. The new state is stored before OnStateChanged runs, because that call can come back here,
// as when Buying fails its validation and turns into None at once.
void ActiveTradeOrder::SetCurrentState(ActiveTradeOrderState value) {
    if (value == currentState) return;
    if (ClaimsStock(currentState) && !ClaimsStock(value)) DeregisterFromTradeNetwork();
    if (!ClaimsStock(currentState) && ClaimsStock(value)) RegisterOnTradeNetwork();
    currentState = value;
    lastStateChangeTime = GetScenarioTime();
    OnStateChanged();
}

void ActiveTradeOrder::OnStateChanged() {
    switch (currentState) {
        // This runs SetTradeRoute with an empty route, which returns before it would set a state,
        // so the two methods do not call each other endlessly.
        case TradeState::None: SetTradeRoute({}); break;
        case TradeState::GoBuy:
            if (!tradeRoute || !tradeRoute->BuyLocation)
                Log::Error("AI is attempting to buy but doesn't have a BuyLocation");
            break;
        case TradeState::GoSell:
            if (!tradeRoute || !tradeRoute->SellLocation)
                Log::Error("AI is attempting to sell but doesn't have a SellLocation");
            break;
        case TradeState::Buying:
        // Arrival is checked without prices in onFleetReachedTarget; the full check, prices
        // included, comes here on entering the state and may already end the trip.
        case TradeState::Selling: ValidateTradeRouteAndClearIfInvalid(); break;
        case TradeState::PostSell:
        // The wait is counted from the moment of entry, so a restored end time has to be set after
        // the state or it is overwritten here.
        case TradeState::PostBuy: endBuySellTime = GetTradeCompletionTime(*fleet); break;
    }
    SetIsIdle(false);
    ResetTargetPosition();
}

// Registers the estimated quantity of the route, not the amount that is later bought. A route
// without a seller, cargo or trade network is passed over silently.
void ActiveTradeOrder::RegisterOnTradeNetwork() {
    const Ref<Unit> seller = tradeRoute ? GetStationOf(tradeRoute->BuyLocation) : nullptr;
    if (seller && tradeRoute->cargoClass && GetFaction() && GetFaction()->GetTradeNetwork())
        GetFaction()->GetTradeNetwork()->RegisterBuyingCargo(*fleet, *seller, *tradeRoute->cargoClass,
                                                             tradeRoute->EstimatedQuantity);
}

void ActiveTradeOrder::DeregisterFromTradeNetwork() {
    if (GetFaction() && GetFaction()->GetTradeNetwork())
        GetFaction()->GetTradeNetwork()->RemoveFleetBuyingCargo(*fleet);
}

bool ActiveTradeOrder::IsHeadingToBuy() const {
    return currentState == TradeState::GoBuy || currentState == TradeState::Buying;
}

bool ActiveTradeOrder::IsHeadingToSell() const {
    return currentState == TradeState::GoSell || currentState == TradeState::Selling;
}

// These are the states in which ships should stay docked, including both transfer waits.
// RequestUndock and GetPreferToDockWhenIdle both rest on this.
bool ActiveTradeOrder::IsAtStation() const {
    return currentState != TradeState::None && currentState != TradeState::GoBuy && currentState != TradeState::GoSell;
}

// Null in None, PostBuy and PostSell, even though the fleet is still docked in the last two. A
// destination that is not null also proves that there is a route.
Ref<Unit> ActiveTradeOrder::GetDestination() const {
    if (tradeRoute && IsHeadingToBuy()) return GetStationOf(tradeRoute->BuyLocation);
    return tradeRoute && IsHeadingToSell() ? GetStationOf(tradeRoute->SellLocation) : nullptr;
}

bool ActiveTradeOrder::LocationIsInvalid(Ref<CargoTrader> location) const {
    return IsDockingDenied(GetStationOf(location));
}

void ActiveTradeOrder::RequestTargetRecords() const {
    // The route's reference and the state lie in the order's second line, which the fleet asks for with the first;
    // the objective and the times in the third.
    static_assert(offsetof(ActiveTradeOrder, tradeRoute) / 64 == 1 &&
                  offsetof(ActiveTradeOrder, currentState) / 64 == 1);
    // Both members must share one 64-byte line, because the single request below names only
    // lastStateChangeTime and has to bring in TradeObjective too. Moving members in the header can
    // break this.
    static_assert(offsetof(ActiveTradeOrder, TradeObjective) / 64 == 2 &&
                  offsetof(ActiveTradeOrder, lastStateChangeTime) / 64 == 2);
    RequestLine(&lastStateChangeTime);
    if (tradeRoute) AnyRef::RequestLines(tradeRoute.get(), sizeof(AITradeRoute));
}

void ActiveTradeOrder::RequestTargetEntries() const {
    if (!tradeRoute) return;
    tradeRoute->cargoClass.RequestEntry();
    tradeRoute->BuyLocation.RequestEntry();
    tradeRoute->SellLocation.RequestEntry();
    // The hold references are those KeepHoldsAhead stored in an earlier tick. They are asked for
    // only in the states in which the tick refreshes them.
    if (IsHeadingToBuy()) tradeRoute->BuyHoldAhead.RequestEntry();
    if (IsHeadingToBuy() || IsHeadingToSell()) tradeRoute->SellHoldAhead.RequestEntry();
}

namespace {

void RequestCargoList(const Ref<CargoBayComponent>& hold) {
    if (const CargoBayComponent* bay = hold.Get()) AnyRef::RequestLines(&bay->GetCargos(), sizeof(bay->GetCargos()));
}

}  // namespace

void ActiveTradeOrder::RequestTargetObjects() const {
    if (!tradeRoute) return;
    tradeRoute->BuyLocation.RequestObject(128);
    tradeRoute->SellLocation.RequestObject(128);
    if (IsHeadingToBuy()) RequestCargoList(tradeRoute->BuyHoldAhead);
    if (IsHeadingToBuy() || IsHeadingToSell()) RequestCargoList(tradeRoute->SellHoldAhead);
}

// The tick counts the stock of the markets it is heading for; their holds are noted for the next tick's requests.
void ActiveTradeOrder::KeepHoldsAhead() const {
    // The route must exist here; the tick checks that first. It also calls this before validating,
    // since validation may drop the route.
    const auto holdOf = [](const Ref<CargoTrader>& market) { return market ? market->GetKeptHold() : nullptr; };
    if (IsHeadingToBuy()) tradeRoute->BuyHoldAhead = holdOf(tradeRoute->BuyLocation);
    if (IsHeadingToBuy() || IsHeadingToSell()) tradeRoute->SellHoldAhead = holdOf(tradeRoute->SellLocation);
}

// What is checked depends on the leg. On the way to buy, both stations must accept docking; on the
// way to sell, the seller no longer matters. In the transfer waits only the cargo class is needed,
// so a price change cannot cut a transfer short. No route at all counts as valid.
bool ActiveTradeOrder::ValidateTradeRoute(bool checkProfitability, bool updateNewPrices) {
    if (!tradeRoute) return true;
    if (!tradeRoute->cargoClass) return false;
    if (IsHeadingToBuy())
        return !LocationIsInvalid(tradeRoute->BuyLocation) && !LocationIsInvalid(tradeRoute->SellLocation) &&
               (!checkProfitability || IsTradeRouteProfitable(updateNewPrices));
    if (IsHeadingToSell())
        return !LocationIsInvalid(tradeRoute->SellLocation) && (!checkProfitability || IsSaleProfitable());
    return true;
}

// The route goes first and the state second, so that the order does not stay in a travelling state
// without a route.
bool ActiveTradeOrder::ValidateTradeRouteAndClearIfInvalid() {
    if (ValidateTradeRoute(true, true)) return true;
    SetTradeRoute({});
    SetCurrentState(TradeState::None);
    return false;
}

// Both stations still quote and the seller has the stock. The quotes are not compared.
bool ActiveTradeOrder::IsTradeRouteProfitable(bool updateNewPrices) {
    if (!QuantityFulfilsMinOrder(GetStockAtBuyLocation(), fleet->GetCachedTotalCargoCapacity())) return false;
    const auto toBuy = tradeRoute->BuyLocation->GetSellPriceMultiplier(*tradeRoute->cargoClass, GetFaction(),
                                                                       TradeObjective->MinBuyQuantity);
    const auto toSell = tradeRoute->SellLocation->GetBuyPriceMultiplier(*tradeRoute->cargoClass, GetFaction(),
                                                                        TradeObjective->MinBuyQuantity);
    if (!toBuy || !toSell) return false;
    if (updateNewPrices) {
        // The stored buy multiplier becomes the floor for the sale: IsSaleProfitable and
        // CanSellCargo compare against it after the goods are aboard. It is refreshed only while
        // heading to buy, so it holds the last quote seen before the purchase.
        tradeRoute->BuyPriceMultiplier = *toBuy;
        tradeRoute->SellPriceMultiplier = *toSell;
    }
    return true;
}

// The comparison is strict, so selling at the multiplier paid is not enough. A missing quote
// compares as less than any number and therefore also fails.
bool ActiveTradeOrder::IsSaleProfitable() const {
    return tradeRoute->SellLocation->GetBuyPriceMultiplier(
               *tradeRoute->cargoClass, GetFaction(), TradeObjective->MinBuyQuantity) > tradeRoute->BuyPriceMultiplier;
}

// Only withholds the target when the route is no longer valid; clearing the route is left to the
// next tick.
void ActiveTradeOrder::resetTargetPosition() {
    if (GetDestination() && ValidateTradeRoute(true, true)) fleet->SetTargetToDock(this, GetDestination());
}

void ActiveTradeOrder::onFleetReachedTarget() {
    if (!ValidateTradeRoute(false, false))
        SetCurrentState(TradeState::None);
    else if (currentState == TradeState::GoBuy)
        SetCurrentState(TradeState::Buying);
    else if (currentState == TradeState::GoSell)
        SetCurrentState(TradeState::Selling);
}

void ActiveTradeOrder::tick(float) {
    if (!tradeRoute) return OnNoTradeRoute();
    KeepHoldsAhead();
    if (ValidateTradeRouteAndClearIfInvalid()) UpdateState();
}

void ActiveTradeOrder::UpdateState() {
    // Read once before the switch. It means something only in PostBuy and PostSell, whose entry
    // sets the end time.
    const bool isTransferOver = GetScenarioTime() > endBuySellTime;
    switch (currentState) {
        case TradeState::None: SetTradeRoute({}); return SetIsIdle(true);
        case TradeState::GoBuy:
            // Other buyers may empty the seller during the flight, so the stock is measured again
            // against the minimum order for the fleet's freshly summed capacity.
            if (!QuantityFulfilsMinOrder(GetStockAtBuyLocation(), fleet->CalculateTotalCargoCapacity()))
                return SetCurrentState(TradeState::None);
            if (CanTrade()) SetCurrentState(TradeState::Buying);
            return;
        case TradeState::Buying:
            if (!CanTrade()) return;
            // Too few credits or too little free space leaves the fleet idle in Buying, and the
            // next tick tries again. The route is kept as long as it passes validation.
            if (!CanBuy()) return SetIsIdle(true);
            BuyMaxCargo();
            return SetCurrentState(TradeState::PostBuy);
        case TradeState::PostBuy:
            if (isTransferOver) {
                const Ref<Unit> buyer = GetStationOf(tradeRoute->SellLocation);
                // The buyer may have been destroyed during the transfer. The trip then ends with
                // the goods still in the ships.
                SetCurrentState(buyer && buyer->IsValidAndNotDestroyed() ? TradeState::GoSell : TradeState::None);
            }
            return;
        case TradeState::GoSell:
            if (CanTrade()) SetCurrentState(TradeState::Selling);
            return;
        case TradeState::Selling:
            if (!CanTrade()) return;
            // A refused sale keeps the state, so it is tried again on the next tick unless
            // validation ends the route first.
            return SellAllCargoIfAble() ? SetCurrentState(TradeState::PostSell) : SetIsIdle(true);
        case TradeState::PostSell:
            if (isTransferOver) SetCurrentState(TradeState::None);
            return;
    }
}

bool ActiveTradeOrder::CanTrade() const { return fleet->GetLeader() && fleet->AllUnitsAtDock(GetDestination()); }

bool ActiveTradeOrder::CanBuy() const {
    return QuantityFulfilsMinOrder(GetMaxPurchasableCargo(), fleet->CalculateTotalCargoCapacity());
}

bool ActiveTradeOrder::QuantityFulfilsMinOrder(int quantity, float fleetTotalCargoCapacity) const {
    return quantity >= TradeObjective->GetMinBuyQuantity(*tradeRoute->cargoClass, fleetTotalCargoCapacity);
}

int ActiveTradeOrder::GetStockAtBuyLocation() const {
    return tradeRoute->BuyLocation->GetCargoCountOf(*tradeRoute->cargoClass);
}

std::optional<int> ActiveTradeOrder::GetBuyPrice() const {
    return tradeRoute->BuyLocation->GetSellPrice(*tradeRoute->cargoClass, GetFaction());
}

// The smallest of three limits: with 80 in stock, room for 60 and credits for 33, the result is
// 33.
int ActiveTradeOrder::GetMaxPurchasableCargo() const {
    return std::min({GetStockAtBuyLocation(), fleet->GetTotalCapacityForCargoCount(*tradeRoute->cargoClass),
                     GetAffordableCargoCount()});
}

// Rounds down: 1000 credits at a price of 30 pay for 33 units. No quote gives 0. A price of zero
// or less gives MaxInt, which also avoids dividing by zero, and leaves stock and space as the
// limits.
int ActiveTradeOrder::GetAffordableCargoCount() const {
    if (IsExemptFromCredits(*GetFaction()) || tradeRoute->BuyLocation->GetUnit()->GetFaction() == GetFaction())
        return MaxInt;
    const std::optional<int> price = GetBuyPrice();
    if (!price) return 0;
    return *price > 0 ? GetCredits() / *price : MaxInt;
}

void ActiveTradeOrder::BuyMaxCargo() {
    if (!tradeRoute->BuyLocation) return;
    int quantity = GetMaxPurchasableCargo();
    const std::optional<int> price = GetBuyPrice();
    if (quantity < 1 || !price) return;

    Unit& station = *tradeRoute->BuyLocation->GetUnit();
    CargoClass& goods = *tradeRoute->cargoClass;
    // The whole quantity is booked once, before the goods are spread over the ships; the minus
    // sign makes it a payment.
    BookCargoTrade(*GetFaction(), station, goods, quantity, -*price, GetCreditsSource());
    for (const Ref<Unit>& ship : fleet->GetUnits()) {
        // Ships are filled in fleet order: 50 units with free space of 30 and 40 are split into 30
        // and 20. A ship without a cargo bay gets 0, and ExchangeCargo returns on 0 before it
        // touches the bay.
        const int share =
            ship->GetCargoBayComponent() ? std::min(quantity, ship->GetCargoBayComponent()->GetFreeSpaceFor(goods)) : 0;
        ExchangeCargo(*ship, station, goods, -share);
        quantity -= share;
    }
    if (fleet->GetLeaderUnit()) fleet->GetLeaderUnit()->TryPlayCargoDoorAudio();
    fleet->InvalidateCargoUsageStats();
}

bool ActiveTradeOrder::SellAllCargoIfAble() {
    Unit& dock = *UnitExtensions::GetDockUnit(*fleet->GetLeaderUnit());
    return SellFleetCargo(*fleet, *tradeRoute->cargoClass, tradeRoute->BuyPriceMultiplier, dock, GetCreditsSource());
}

// Returns false when the dock wants nothing, and nothing has moved then. Returning true does not
// mean that the holds are empty: if the dock takes 50 and two ships carry 30 and 40, they hand
// over 30 and 20, and 20 units stay aboard.
bool ActiveTradeOrder::SellFleetCargo(Fleet& seller, CargoClass& cargoClass, float buyPriceMultiplier, Unit& dockUnit,
                                      ICreditsSource& creditsSource) {
    std::optional<int> sellable =
        CanSellCargo(*seller.GetFaction(), cargoClass, seller.GetCargoCount(cargoClass), buyPriceMultiplier, dockUnit);
    if (!sellable) return false;
    for (const Ref<Unit>& ship : seller.GetUnits()) {
        const int share = std::min(*sellable, UnitExtensions::GetCargoCountOf(*ship, cargoClass));
        if (share > 0) SellCargo(*seller.GetFaction(), *ship, cargoClass, share, dockUnit, creditsSource);
        *sellable -= share;
    }
    seller.InvalidateCargoUsageStats();
    return true;
}

std::optional<int> ActiveTradeOrder::CanSellCargo(Faction& ourFaction, CargoClass& cargoClass, int quantity,
                                                  float buyPriceMultiplier, Unit& dockUnit) {
    // A dock that trades without credits, or has no faction, takes everything and is not asked for
    // a quote.
    if (!dockUnit.GetFaction() || IsExemptFromCredits(*dockUnit.GetFaction())) return quantity;
    const CargoTrader& buyer = *dockUnit.GetCargoTrader();
    const int sellable = buyer.GetMaxBuyable(quantity, ourFaction, cargoClass);
    const std::optional<int> price = sellable > 0 ? buyer.GetBuyPrice(cargoClass, ourFaction, sellable) : std::nullopt;
    if (!price || !dockUnit.GetCargoBayComponent()->CanChangeCargo(cargoClass, quantity)) return std::nullopt;
    // The price must be above the floor: with a multiplier of 1.5 and a base price of 100, a quote
    // of 150 is refused and 151 is accepted. A multiplier of 0 switches the floor off.
    if (buyPriceMultiplier > 0 &&
        static_cast<float>(*price) <= buyPriceMultiplier * static_cast<float>(cargoClass.BasePrice))
        return std::nullopt;
    return sellable;
}

void ActiveTradeOrder::SellCargo(Faction& ourFaction, Unit& localUnit, CargoClass& cargoClass, int quantity,
                                 Unit& dockUnit, ICreditsSource& creditsSource) {
    if (!dockUnit.GetCargoTrader()) return Log::Error("AIActiveTradeObjective: No UnitTrader");
    // Without a quote an AI is glad to be rid of the goods; the player's are never given away.
    const std::optional<int> price = dockUnit.GetCargoTrader()->GetBuyPrice(cargoClass, ourFaction, quantity);
    if (price) BookCargoTrade(ourFaction, dockUnit, cargoClass, quantity, *price, creditsSource);
    if (price || !ourFaction.IsPlayerFaction()) ExchangeCargo(localUnit, dockUnit, cargoClass, quantity);
}

// Both bays change by the same count with opposite signs. The units are seen from the ship, so -30
// puts 30 into the ship and takes 30 from the dock; the event reports the plain amount, 30.
void ActiveTradeOrder::ExchangeCargo(Unit& localUnit, Unit& dockUnit, CargoClass& cargoClass, int units) {
    if (units == 0) return;
    localUnit.GetCargoBayComponent()->AddToCargoIfFits(cargoClass, -units);
    dockUnit.GetCargoBayComponent()->AddToCargoIfFits(cargoClass, units);
    EngineKVO& engine = *EngineKVO::Instance();
    engine.OnFactionTraded(localUnit.GetFaction(), dockUnit.GetFaction(), cargoClass, std::abs(units));
    const Ref<Faction> trader = localUnit.GetFaction();
    // The statistics cover AI traders only, so a ship of the player or of no faction ends here,
    // after the event has been sent.
    if (!engine.Stats || !trader || trader->IsPlayerFaction()) return;
    if (units < 0)
        engine.Stats->AddCargoBoughtByAI(cargoClass, -units);
    else
        engine.Stats->AddCargoSoldByAI(cargoClass, units);
}

double ActiveTradeOrder::GetTradeCompletionDelay(const Fleet& trader) {
    const GameSettings& settings = GameSettings::Current();
    return trader.IsOwnedByPlayer() ? settings.AIDockPlayerOwnedPreferredCoolDownTime
                                    : settings.AIDockPreferredCoolDownTime;
}

// Given in scenario time, which UpdateState compares with. The passenger order uses the same delay
// for boarding and leaving.
double ActiveTradeOrder::GetTradeCompletionTime(const Fleet& trader) {
    return EngineKVO::Instance()->ScenarioElapsedTime + GetTradeCompletionDelay(trader);
}

// A dock that is merely unavailable for now keeps the trip and lets the fleet wait idle.
void ActiveTradeOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    if (currentState != TradeState::None && HasGivenUpOnDock(reason))
        SetCurrentState(TradeState::None);
    else
        SetIsIdle(true);
}

DockedPreference ActiveTradeOrder::GetPreferToDockWhenIdle() const {
    return IsAtStation() ? DockedPreference::Dock : DockedPreference::Undock;
}

void ActiveTradeOrder::onFinalizeObjective() {
    SetCurrentState(TradeState::None);
    // SetCurrentState does nothing when the state is already None, so the route and its claim are
    // dropped explicitly as well.
    SetTradeRoute({});
}

std::string ActiveTradeOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    const std::string goods =
        tradeRoute && tradeRoute->cargoClass ? tradeRoute->cargoClass->GetShortNameIfAssigned() : "Cargo";
    if (const Ref<Unit> station = GetDestination())
        return Format(IsHeadingToBuy() ? "Buy {0} at {1}" : "Sell {0} at {1}", goods,
                      GetKnownName(localFaction, *station));
    if (IsHeadingToSell()) return "Sell";
    if (currentState == TradeState::PostSell) return "Transfer " + goods + " to dock";
    if (currentState == TradeState::PostBuy) return "Transfer " + goods + " to ship";
    return "Finding trade route";
}

// The order shares the player's route object rather than a copy, so price multipliers and hold
// references are written into that same object.
void ActiveManualTradeOrder::onInit() { SetTradeRoute(ManualTradeObjective->CustomTradeRoute); }

void ActiveManualTradeOrder::tick(float elapsedTime) {
    Base::tick(elapsedTime);
    // When the base tick has finished or dropped the route, it is set again in the same tick. A
    // route that is only unprofitable for now therefore starts over instead of ending the order.
    if (!fleet || GetTradeRoute()) return;
    if (IsCustomTradeRouteValid())
        SetTradeRoute(ManualTradeObjective->CustomTradeRoute);
    else
        OnInvalid("Trade route is no longer valid");
}

// Prices and stock are left out on purpose of the check: only missing cargo or a station that
// denies docking makes the order invalid.
bool ActiveManualTradeOrder::IsCustomTradeRouteValid() const {
    const std::shared_ptr<AITradeRoute>& route = ManualTradeObjective->CustomTradeRoute;
    return route && route->cargoClass && !LocationIsInvalid(route->BuyLocation) &&
           !LocationIsInvalid(route->SellLocation);
}
