/*
 * Picks a faction's weighted strategy mix from its type, then matches fleets to that mix.
 * BuildStrategy makes the mix, and GetBestStrategyForFleet later reads it back from the faction's
 * AI. A single ship is scored on its own purposes, while several ships pool their scores per
 * strategy. Both paths rank through ScorePurpose, which has a random part, so the same fleet can
 * get a different answer on another call.
 */
#include "Engine/Factions/AI/FactionAIStrategyModule.h"

#include <algorithm>

#include "Common/Factions/FactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Utils/BestOf.h"

namespace FactionAIStrategyModule {
namespace {

constexpr float FreelancerCallingBonus = 10;

std::vector<FactionAIStrategyItem> GetStrategyItems(const Faction& faction) {
    using enum FactionStrategy;
    using Items = std::vector<FactionAIStrategyItem>;
    // Without settings the stance is 0. Items scaled by it, such as a miner's escort, then have no
    // weight, and Compile leaves them out of the flags and the total.
    const float stance = faction.AISettings ? Clamp01(faction.AISettings->OffensiveStance) : 0;
    const auto firstOnlyIfAlone = [&](Items items) {
        // A freelancer keeps only the first item, so the main trade of each type wrapped in this
        // helper must stay first in its list.
        if (faction.IsFreelancer()) items.resize(1);
        return items;
    };

    switch (faction.factionType) {
        case FactionType::Trader:
            return firstOnlyIfAlone({{Trade, 0.75f}, {Escort, 0.25f}, {War, 0.1f}, {Scout, 0.1f * stance}});
        case FactionType::Scavenger: return firstOnlyIfAlone({{Scavenge, 1}, {War, 0.1f}});
        case FactionType::Miner:
            return firstOnlyIfAlone({{Mine, 1}, {Escort, stance}, {War, 0.35f * stance}, {Scout, 0.1f * stance}});
        case FactionType::PassengerTransport: return firstOnlyIfAlone({{PassengerTransport, 0.9f}, {Escort, 0.1f}});
        case FactionType::BountyHunter: return {{BountyHunt, 1}};
        case FactionType::Empire: return {{War, 0.8f}, {Scout, 0.2f}};
        case FactionType::Explorer: return {{Scout, 1}};
        case FactionType::EquipmentDealer: return {{DealEquipment, 0.75f}, {Escort, 0.25f}};
        case FactionType::Mercenary: return {{War, 1}};
        case FactionType::Outlaw: return {{War, 1}, {Scout, 0.25f}, {Scavenge, 0.1f}, {Trade, 0.1f}};
        case FactionType::Bar: return {{Trade, 0.75f}, {War, 0.2f}};
        case FactionType::Generic:
            return {{War, 1},    {Scout, 0.5f}, {Scavenge, 1}, {Trade, 1}, {PassengerTransport, 1},
                    {Escort, 1}, {Mine, 1}};
        case FactionType::Bandit: {
            // Rolled anew on each call, so two bandit factions differ. The total weight lies
            // between 1.3 and 1.6, which leaves war with roughly 63 to 77 percent of it.
            const float mining = Random::Range(0.1f, 0.25f);
            const float trading = Random::Range(0.1f, 0.25f);
            return {{War, 1}, {Scout, 0.1f}, {Mine, mining}, {Trade, trading}};
        }
        default: return {{War, 0.8f}};
    }
}

// How good the ship is at the purpose, how much the faction wants it done, and a little chance.
float ScorePurpose(const ShipPurposeItem& purpose, const FactionAIStrategy& strategy) {
    const GameplaySettings& settings = *GameSettings::Current().gameplaySettings;
    const auto item = strategy.GetActionableStrategyItem(purpose.factionStrategy);
    // Weights need not add up to 1, hence the division. A trader with stance 0.5 has 0.75 + 0.25 +
    // 0.1 + 0.05 = 1.15, so trade has a share of about 0.65. A strategy outside the mix gets 0
    // here but still scores for effectiveness.
    const float share = item ? item->Weight / strategy.GetTotalWeight() : 0;
    return settings.FleetStrategyAssignment_ShipEffectivenessWeight * purpose.Effectiveness +
           settings.FleetStrategyAssignment_FactionStrategyWeight * share +
           settings.FleetStrategyAssignment_ScoreFuzziness * Random::Value();
}

FactionStrategy ChooseForOneShip(const UnitClass& shipClass, const FactionAIStrategy& strategy, bool isFreelancer) {
    // If the class can do something the faction wants, purposes outside the mix are ruled out
    // below. If it can do nothing of the kind, its purposes all stay in the running, so that the
    // ship can still get work.
    const bool servesFaction =
        HasAny(EngineKVO::Instance()->GetUnitClassShipStrategyFlags(shipClass), strategy.GetActionableStrategyFlags());
    const auto score = [&](const ShipPurposeItem& purpose) -> std::optional<float> {
        if (servesFaction && !strategy.IsStrategyActionable(purpose.factionStrategy)) return std::nullopt;
        const bool isCalling = isFreelancer && purpose.factionStrategy == strategy.GetPrimaryStrategy();
        // The bonus comes on top of the weighted score, so it also lifts a primary strategy that
        // scored as low as just above -10 over the zero limit below.
        const float total = ScorePurpose(purpose, strategy) + (isCalling ? FreelancerCallingBonus : 0);
        return total > 0 ? std::optional(total) : std::nullopt;
    };
    return BestOf(shipClass.ShipPurposes, score).factionStrategy;
}

// Larger ships have more say. A strategy that one of the ships is useless at is taken only for want of any other.
FactionStrategy ChooseForSeveralShips(const Fleet& fleet, const FactionAIStrategy& strategy) {
    std::vector<FactionStrategy> candidates;
    std::map<FactionStrategy, float> totals;
    FactionStrategy unfit = FactionStrategy::Unspecified;
    for (const Ref<UnitComponentHolder> ship : fleet.GetShips()) {
        if (!ship) continue;
        const UnitClass& shipClass = *ship->GetUnitClass();
        for (const ShipPurposeItem& purpose : shipClass.ShipPurposes) {
            if (purpose.Effectiveness <= 0) {
                // One useless ship marks the strategy for the whole fleet, even if others have
                // already scored for it. A ship that doesn't list the purpose at all marks
                // nothing.
                unfit |= purpose.factionStrategy;
                continue;
            }
            // This test must come before the next line, whose lookup creates the entry. It keeps
            // each candidate in the list once, in the order first met.
            if (!totals.contains(purpose.factionStrategy)) candidates.push_back(purpose.factionStrategy);
            // With a relative cost of 3, a score of 0.5 adds 1.5 and outweighs a score of 0.8 from
            // a ship of cost 1.
            totals[purpose.factionStrategy] += ScorePurpose(purpose, strategy) * shipClass.RelativeShipSaleCost;
        }
    }

    const auto isUnfit = [&](FactionStrategy candidate) { return HasAny(unfit, candidate); };
    // If War and Mine were collected and only Mine is unfit, War alone remains. If both are unfit,
    // nothing is erased and the totals decide between them.
    if (!std::ranges::all_of(candidates, isUnfit)) std::erase_if(candidates, isUnfit);
    return BestOf(candidates, [&](FactionStrategy candidate) { return totals[candidate]; });
}

}  // namespace

FactionAIStrategy BuildStrategy(const FactionAIBase& factionAI) {
    return FactionAIStrategy(GetStrategyItems(*factionAI.GetFaction()));
}

FactionStrategy GetBestStrategyForFleet(const Fleet& fleet, const FactionAIBase& factionAI) {
    const FactionAIStrategy* strategy = factionAI.GetStrategy();
    const auto& ships = fleet.GetShips();
    if (!strategy || ships.empty()) return FactionStrategy::Unspecified;
    if (ships.size() > 1) return ChooseForSeveralShips(fleet, *strategy);
    return ChooseForOneShip(*ships.front()->GetUnitClass(), *strategy, fleet.GetFaction()->IsFreelancer());
}

}  // namespace FactionAIStrategyModule
