/*
 * Moves a faction's credits and works out what it is worth. Trades enter through the two Register
 * methods, which take a signed value, positive when this faction earns. They book it through
 * ApplyTransaction, adjust the other side's attitude and then tax the place of trade.
 * ApplyTransaction changes the balance and feeds the history, the faction's stats and the engine's
 * totals for non-player factions. Reserve and net worth are kept once worked out, so readers may
 * get older figures.
 */
#include "Engine/Factions/Faction.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/FactionConstants.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

constexpr int LoneTraderBaseReserve = 5000;
constexpr float NetWorthCacheSeconds = 30;
constexpr float WorthRatioToPenniless = 100000;

// Outside worlds that ask for it, only the player's trades move credits.
bool TradesMoveCreditsOf(const Faction& faction) {
    return faction.IsPlayerFaction() || EngineKVO::Instance()->GetWorld()->AITradePurchaseRequiresCredits;
}

// Books the requested amount, even if the balance could not cover it. Spending arrives negative,
// so subtracting -300 raises the expenditure by 300. Station upgrades are counted in the general
// total as well as their own.
void RecordTransactionInStats(FactionStats& stats, int64_t value, FactionTransactionType type, Ref<Unit> location) {
    if (value > 0) {
        stats.TotalRevenue += value;
        return;
    }
    stats.TotalExpenditure -= value;
    if (type == FactionTransactionType::EquipmentPurchase && location && UnitExtensions::IsStation(*location))
        stats.TotalExpenditureOnStationUpgrades -= value;
}

// Null queue entries are skipped, but a running order must have a fleet order behind it.
int64_t SumOrderBudgets(const Fleet& fleet) {
    int64_t total = 0;
    for (const Ref<FleetOrder> order : fleet.OrderQueue)
        if (order) total += order->GetCredits();
    if (const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder()) total += running->GetFleetOrder()->GetCredits();
    return total;
}

}  // namespace

// The balance cannot go below zero: setting -200 stores 0. ApplyTransaction relies on this clamp
// and measures what it cut off.
void Faction::SetCredits(int value) { credits = Clamp(value, 0, FactionConstants::MaxCredits); }

bool Faction::IsAffordableConsideringReserve(int creditsCost) {
    // The ship builder reads this flag the other way round. Saved settings rely on both readings.
    const bool keepsReserve = factionAi && AISettings && AISettings->IgnoreStationCreditsReserve;
    return (keepsReserve ? GetCreditsAboveReserve() : credits) >= creditsCost;
}

// Worked out on first use and then kept, so this call alone does not notice units gained or lost
// since.
int Faction::GetCreditsReserve() {
    if (!creditsReserve) creditsReserve = RecalculateCreditsReserve();
    return *creditsReserve;
}

void Faction::SetCreditsReserve(int value) { creditsReserve = Clamp(value, 0, FactionConstants::MaxCreditsReserve); }

// Counts per unit, not per class: three ships whose class asks for 1000 add 3000 to the base.
int Faction::RecalculateCreditsReserve() const {
    int reserve = GetBaseCreditsReserve();
    for (const Ref<Unit> unit : units)
        if (unit) reserve += unit->GetUnitClass()->AICreditsReserve;
    return reserve;
}

int Faction::GetBaseCreditsReserve() const {
    return IsFreelancer() && factionType == FactionType::Trader ? LoneTraderBaseReserve : 0;
}

// Applies a signed amount to this faction's balance, or to creditsSource when one is given. The
// balance must change first, because the history stores the new balance and the engine's stats
// compare old with new. Zero leaves no trace, not even in the transaction time.
void Faction::ApplyTransaction(int creditsValue, FactionTransactionType transactionType, Ref<Faction> otherFaction,
                               Ref<Unit> location, Ref<CargoClass> relatedCargoClass, Ref<UnitClass> relatedUnitClass,
                               FactionTransactionTaxType taxType, std::optional<int> relatedCount,
                               ICreditsSource* creditsSource) {
    if (creditsValue == 0) return;

    ICreditsSource& account = creditsSource ? *creditsSource : *this;
    // Held in 64 bits so that the sum below cannot overflow before it is saturated.
    const int64_t balanceBefore = account.GetCredits();
    account.SetCredits(SaturateToInt(balanceBefore + creditsValue));

    // Payments from a separate source stay out of the history, whose CurrentBalance is this
    // faction's own.
    if (&account == this && IsPlayerFaction()) {
        recentTransactions.insert(recentTransactions.begin(), {.TransactionType = transactionType,
                                                               .Value = creditsValue,
                                                               .CurrentBalance = credits,
                                                               .Location = location,
                                                               .OtherFaction = otherFaction,
                                                               .RelatedCargoClass = relatedCargoClass,
                                                               .RelatedUnitClass = relatedUnitClass,
                                                               .TaxType = taxType,
                                                               .RelatedCount = relatedCount});
        // The newest entry is at the front, so shrinking drops the oldest. The lower bound of 0
        // stops a negative setting from turning into a huge unsigned length.
        const size_t historyLength = std::max(0, GameSettings::Current().NumberOfFactionTransactionsHistory);
        if (recentTransactions.size() > historyLength) recentTransactions.resize(historyLength);
    }
    // The faction's own stats also count payments made from a separate source.
    if (Stats) RecordTransactionInStats(*Stats, creditsValue, transactionType, location);
    if (&account == this && !IsPlayerFaction())
        if (const Ref<EngineKVO> engine = EngineKVO::Instance(); engine && engine->Stats) {
            engine->Stats->AddNpcCredits(*this, transactionType, creditsValue);
            // The part of the amount that the clamp swallowed. Paying 300 from a balance of 100
            // leaves 0, so this is 0 - 100 + 300 = 200 unpaid. An income cut off at the maximum
            // gives a negative figure.
            const int64_t beyond = account.GetCredits() - balanceBefore - creditsValue;
            engine->Stats->AddNpcCreditsOutsideTransactions(factionType, creditsValue < 0 ? "Unpaid" : "Unheld",
                                                            beyond);
        }
    lastTransactionTime = Time::Now();
}

// A value of 1000 books +1000 here and -1000 with the other faction, each only if trades move that
// faction's credits. Only this faction's side can use creditsSource.
void Faction::RegisterNormalTradeWithFaction(Ref<Unit> tradeStation, Ref<Faction> otherFaction, float tradeValueToUs,
                                             FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass,
                                             Ref<UnitClass> relatedUnitClass, std::optional<int> relatedCount,
                                             ICreditsSource* creditsSource) {
    if (TradesMoveCreditsOf(*this))
        ApplyTransaction(ToInt(tradeValueToUs), transactionType, otherFaction, tradeStation, relatedCargoClass,
                         relatedUnitClass, FactionTransactionTaxType::None, relatedCount, creditsSource);

    if (otherFaction && otherFaction != this) {
        // Stations neither pay for equipment nor profit from it.
        const bool isEquipment =
            relatedCargoClass && (relatedCargoClass->IsDeployable || relatedCargoClass->IsEquipment);
        if (!isEquipment && TradesMoveCreditsOf(*otherFaction))
            otherFaction->ApplyTransaction(ToInt(-tradeValueToUs), transactionType, this, tradeStation,
                                           relatedCargoClass, relatedUnitClass, FactionTransactionTaxType::None,
                                           relatedCount);
        // Attitudes change even when no credits moved on the other side, as with equipment.
        otherFaction->ApplyTradeValueToAttitudes(this, tradeValueToUs);
    }
    GiveTaxToControllingFaction(tradeStation, tradeValueToUs, transactionType, relatedCargoClass, relatedUnitClass,
                                relatedCount);
}

// Unlike a normal trade, this never books an opposite amount with the other faction. Only its
// attitude changes, by a scaled trade value.
void Faction::RegisterTaxedTradeWithFaction(Ref<Unit> tradeStation, Ref<Faction> otherFaction, float tradeValueToUs,
                                            FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass,
                                            Ref<UnitClass> relatedUnitClass, std::optional<int> relatedCount) {
    if (TradesMoveCreditsOf(*this))
        ApplyTransaction(ToInt(tradeValueToUs), transactionType, otherFaction, tradeStation, relatedCargoClass,
                         relatedUnitClass, FactionTransactionTaxType::None, relatedCount);

    if (otherFaction && otherFaction != this)
        otherFaction->ApplyTradeValueToAttitudes(
            this, GetFactionSettings().TaxedTradeValueMultiplierForOpinionChange * tradeValueToUs);
    GiveTaxToControllingFaction(tradeStation, tradeValueToUs, transactionType, relatedCargoClass, relatedUnitClass,
                                relatedCount);
}

// The tax comes on top of the trade and is not taken from the trader, whose balance stays as
// booked.
void Faction::GiveTaxToControllingFaction(Ref<Unit> placeOfTrade, float tradeValueToUs,
                                          FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass,
                                          Ref<UnitClass> relatedUnitClass, std::optional<int> relatedCount) {
    if (!placeOfTrade) return;
    const Ref<Faction> controller = UnitExtensions::GetFactionControllingSector(*placeOfTrade);
    // The sector's controller comes before the owner of the place. A faction that would collect
    // from itself gets nothing.
    const Ref<Faction> collector = controller ? controller : placeOfTrade->GetFaction();
    if (!collector || collector == this) return;

    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    const float rate = transactionType == FactionTransactionType::ShipPurchase ? economy.StationShipSaleTaxRate
                                                                               : economy.StationMiscTaxRate;
    collector->ProvideTaxFromTransaction(tradeValueToUs, rate, this, placeOfTrade,
                                         GetTaxTypeFromTransactionType(transactionType), relatedCargoClass,
                                         relatedUnitClass, relatedCount);
}

void Faction::ProvideTaxFromTransaction(float transactionValue, float taxRate, Ref<Faction> otherFaction,
                                        Ref<Unit> tradeLocation, FactionTransactionTaxType taxType,
                                        Ref<CargoClass> relatedCargoClass, Ref<UnitClass> relatedUnitClass,
                                        std::optional<int> relatedCount) {
    // The absolute value makes purchases taxable like sales: -2000 at a rate of 0.05 yields 100.
    // Amounts that convert to 0 are not booked.
    const int tax = ToInt(std::abs(transactionValue) * taxRate);
    if (tax > 0)
        ApplyTransaction(tax, FactionTransactionType::Tax, otherFaction, tradeLocation, relatedCargoClass,
                         relatedUnitClass, taxType, relatedCount);
}

// The result only labels the entry. Types without a label of their own are still taxed, under
// None.
FactionTransactionTaxType Faction::GetTaxTypeFromTransactionType(FactionTransactionType transactionType) {
    switch (transactionType) {
        case FactionTransactionType::ShipPurchase: return FactionTransactionTaxType::ShipSale;
        case FactionTransactionType::Trade: return FactionTransactionTaxType::CargoSale;
        case FactionTransactionType::PassengerFare: return FactionTransactionTaxType::PassengerFare;
        default: return FactionTransactionTaxType::None;
    }
}

// Walks all stations, ships and cargo on each call, so frequent readers are better served by
// GetCachedNetWorth.
int64_t Faction::CalculateNetWorth() const {
    int64_t worth = credits;
    for (const UnitType type : {UnitType::Station, UnitType::Ship, UnitType::Cargo})
        for (const Ref<Unit> unit : GetUnitsByType(type))
            if (unit) worth += unit->CalculateCurrentMoneyValue();
    // Credits set aside in fleet orders are added to the balance here, for factions that can have
    // such fleets.
    if (CouldHaveFleetsWithRestrictedSpend)
        for (const Ref<Fleet> fleet : fleets)
            if (fleet) worth += SumOrderBudgets(*fleet);
    return worth;
}

int64_t Faction::GetCachedNetWorth() {
    if (IsNetWorthStale()) UpdateNetWorth();
    return cachedNetWorth;
}

bool Faction::IsNetWorthStale() const {
    // A time of 0 means never worked out. A figure exactly 30 seconds old still counts as fresh.
    return lastCachedNetWorthTime == 0 || Time::Now() - lastCachedNetWorthTime > NetWorthCacheSeconds;
}

void Faction::UpdateNetWorth() {
    cachedNetWorth = CalculateNetWorth();
    lastCachedNetWorthTime = Time::Now();
}

// Reads the cached figure without refreshing it, so a new peak shows only after UpdateNetWorth has
// run.
void Faction::UpdateHighestEverNetWorth() { highestEverNetWorth = std::max(highestEverNetWorth, cachedNetWorth); }

float Faction::GetRelativeNetWorthTo(Faction& faction) { return GetRelativeNetWorthTo(GetCachedNetWorth(), faction); }

// Ours 300000 against theirs 150000 gives 2. The other faction's cache may be refreshed on the
// way.
float Faction::GetRelativeNetWorthTo(int64_t ourNetWorth, Faction& faction) {
    const int64_t theirs = faction.GetCachedNetWorth();
    // Avoids dividing by zero, and gives the same large ratio even when our own worth is 0.
    // Dividing as double keeps large worths precise until the final narrowing.
    return theirs == 0 ? WorthRatioToPenniless : static_cast<float>(static_cast<double>(ourNetWorth) / theirs);
}

FactionStats& Faction::GetOrCreateStats() {
    CreateStatsIfNull();
    return *Stats;
}

// Replaces whatever Stats pointed to, so callers that want to keep existing totals go through
// CreateStatsIfNull.
void Faction::CreateStats() { Stats = NewSceneObject<FactionStats>(GetObject()); }

void Faction::CreateStatsIfNull() {
    if (!Stats) CreateStats();
}

// Does nothing without stats, so they must be created beforehand for a baseline to exist.
void Faction::RecordStartingStats() {
    if (!Stats) return;
    Stats->StartingCredits = credits;
    // May be up to 30 seconds old, whereas the credits above are current.
    Stats->StartingNetWorth = GetCachedNetWorth();
    Stats->StartingShipCount = GetCountOfUnitType(UnitType::Ship);
    Stats->StartingStationCount = GetCountOfUnitType(UnitType::Station);
    Stats->StartingVirtue = Virtue;
}
