/*
 * Works out the faction's prices and keeps a cached list of the traders it can deal with. A price
 * multiplier is shifted first by greed and then by the opinion of the other trader, and the price
 * is rounded once at the end. The trader list is rebuilt when it is read after being invalidated
 * or growing too old, and the index of buyers is dropped whenever the list changes, so that the
 * two agree.
 */
#include "Engine/Factions/Faction.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"
#include "Engine/Factions/TradeNetwork/FactionValidTradeTargetsController.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Utils/CollectionExtensions.h"

float Faction::MarkupPriceMultiplier(TradeType tradeType, float priceMultiplier) const {
    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    if (!economy.ApplyTraderMarkup) return priceMultiplier;
    // Greed picks a point between the two markups, and the trade type gives the direction. With
    // markups 0.1 and 0.3 and Greed 0.5 the shift is 0.2: a multiplier of 1 becomes 0.8 where
    // ValueOf gives 1, and 1.2 where it gives -1.
    return priceMultiplier - ValueOf(tradeType) * Lerp(economy.TraderMarkupLower, economy.TraderMarkupUpper, Greed);
}

int Faction::GetMarkedUpPrice(TradeType tradeType, float price) const {
    return RoundToInt(price * MarkupPriceMultiplier(tradeType, 1));
}

int Faction::GetMarkedUpPriceAfterOpinionChange(TradeType tradeType, float price, Ref<Faction> otherTrader,
                                                float priceMultiplier) const {
    // Within one faction the plain price holds: neither the markup nor the caller's
    // priceMultiplier applies.
    if (otherTrader == this) return RoundToInt(price);
    const float markedUp = MarkupPriceMultiplier(tradeType, priceMultiplier);
    return RoundToInt(price * ApplyFactionOpinionToPriceMultiplier(tradeType, otherTrader, markedUp));
}

float Faction::ApplyFactionOpinionToPriceMultiplier(TradeType tradeType, Ref<Faction> otherTrader,
                                                    float priceMultiplier) const {
    const EngineEconomySettings& economy = *EngineKVO::Instance()->EconomySettings;
    if (!otherTrader || otherTrader == this || !economy.ApplyGoodRelationsMarkup) return priceMultiplier;
    // The floor of 0 keeps a strong opinion from turning the price negative.
    return std::max(0.f, priceMultiplier + GetOpinionPriceMultiplierChange(tradeType, otherTrader, economy));
}

float Faction::GetOpinionPriceMultiplierChange(TradeType tradeType, Ref<Faction> otherTrader,
                                               const EngineEconomySettings& economy) const {
    return GetOpinionPriceMultiplierChange(tradeType, economy, GetOpinion(otherTrader));
}

float Faction::GetOpinionPriceMultiplierChange(TradeType tradeType, const EngineEconomySettings& economy,
                                               float opinion) {
    // The sign is taken apart because pow of a negative base with a fractional exponent is not a
    // number. Opinion -0.5 with power 2 gives -0.25, so dislike moves the price the opposite way
    // from liking.
    const float goodwill = Sign(opinion) * std::pow(std::abs(opinion), economy.CargoGoodOpinionPower);
    return economy.CargoGoodOpinionMultiplier * ValueOf(tradeType) * goodwill;
}

bool Faction::WillTradeCargoType(CargoClass& cargoClass) const {
    return (cargoClass.Legal || TradeIllegalGoods) &&
           !CollectionExtensions::Contains(RestrictedTradeGoods, Ref(cargoClass));
}

const std::vector<Ref<CargoTrader>>& Faction::GetValidTraderTargets() {
    RecacheValidTradeTargetIfNeeded();
    return validTraderTargets;
}

std::span<const Ref<CargoTrader>> Faction::GetValidTraderTargetsBuying(const CargoClass& cargoClass) {
    RecacheValidTradeTargetIfNeeded();
    return validTraderBuyers.GetBuyersOf(cargoClass, validTraderTargets);
}

void Faction::RecacheValidTradeTargetIfNeeded() {
    const float maxAge = GameSettings::Current().performanceSettings->FactionTraderTargetCacheMaxAge;
    // An empty time means that the list was never built or has been invalidated.
    if (!lastValidTraderTargetCacheTime || Time::Now() - *lastValidTraderTargetCacheTime > maxAge)
        RecacheValidTraderTargets();
}

void Faction::RecacheValidTraderTargets() {
    validTraderTargets.clear();
    validTraderBuyers.Invalidate();
    FactionValidTradeTargetsController::Get(*this, validTraderTargets, validTraderTargetsFoundRefinery);
    lastValidTraderTargetCacheTime = Time::Now();
}

// Forgets only the time. The list itself stays as it is until a getter next asks for it, so this
// can be called often without a rebuild each time.
void Faction::InvalidateTraderTargets() { lastValidTraderTargetCacheTime.reset(); }

void Faction::CheckValidTraderTarget(Unit& unit) {
    const size_t before = validTraderTargets.size();
    FactionValidTradeTargetsController::CheckValidTraderTarget(unit, *this, validTraderTargets);
    // A changed length shows that the controller altered the list; otherwise the index still fits
    // and is kept.
    if (validTraderTargets.size() != before) validTraderBuyers.Invalidate();
}

void Faction::RemoveValidTraderTarget(Unit& dock) {
    if (std::erase(validTraderTargets, dock.GetCargoTrader()) > 0) validTraderBuyers.Invalidate();
}

void Faction::CreateTradeNetworkIfRequired() {
    // AISettings should be in place by now: without them IsFreelancerOrGang answers false, and a
    // freelancer of a listed type would get a network.
    if (tradeNetwork || IsFreelancerOrGang()) return;
    if (factionType == FactionType::Trader || factionType == FactionType::Generic || factionType == FactionType::Player)
        tradeNetwork = std::make_shared<FactionTradeNetwork>();
}
