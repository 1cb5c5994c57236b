/*
 * Scores the units around an outlaw fleet and keeps the best one to rob. The constructor queues
 * nearby foreign ships and stations once, and each step takes one off the queue. Two figures are
 * built up side by side: a total that weighs the whole neighbourhood, and a score for each unit
 * that picks the victim. FactionAIOutlaw reads the total and the victim once the queue is empty.
 */
#include "Engine/Factions/AI/Types/OutlawRaidTargetsSearch.h"

#include "Engine/Application/CargoClasses.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/Types/FactionAIOutlaw.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/PirateRaidSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Math/Random.h"

namespace {

constexpr float RaidSearchRadius = 1500;
constexpr float ContrabandShareOfHold = 0.05f;
constexpr float StationStrengthFactor = 3;

}  // namespace

OutlawRaidTargetsSearch::OutlawRaidTargetsSearch(FactionAIOutlaw& outlaws, Fleet& raiders)
    : outlawModule(outlaws),
      fleet(raiders),
      faction(raiders.GetFaction()),
      totalSearchScore(raiders.GetCachedSimpleCombatRating()) {
    for (const Ref<Unit> unit : FindUnitsNear(*raiders.GetSector(), raiders.GetSectorPosition(), RaidSearchRadius,
                                              GameController::Instance()->ShipsAndStationsMask))
        if (unit->GetFaction() && unit->GetFaction() != faction) targetSearchQueue.push_back(unit);
}

void OutlawRaidTargetsSearch::ProcessSearch() {
    // The queue must not be empty here, so callers test IsSearching first. The unit is removed
    // before the checks, so dead units or a lost fleet still let the search run out.
    const Ref<Unit> unit = targetSearchQueue.front();
    targetSearchQueue.pop_front();
    if (fleet && IsAlive(unit)) ConsiderUnitForAttack(*unit);
}

void OutlawRaidTargetsSearch::ConsiderUnitForAttack(Unit& detected) {
    if (!IsInPlainSight(detected)) return;
    // A faction with no recorded opinion counts as neutral, 0.
    const float opinion = faction->GetEffectiveOpinionOrNull(detected.GetFaction()).value_or(0);
    if (opinion > Faction::FriendlyOpinion) return;
    // Strength is subtracted before the cargo checks, so an unfriendly warship with no hold still
    // makes a raid less likely.
    if (opinion < Faction::SlightlyFriendlyOpinion) totalSearchScore -= detected.GetCombatRating();

    // The cargo bay is tested first, because TryConsiderUnitForAttack may note the unit as passed
    // over, and ValueLoot relies on the bay being there.
    if (!detected.GetCargoBayComponent() || !outlawModule->TryConsiderUnitForAttack(detected)) return;
    TellPlayerOfScan(detected);
    const std::optional<float> loot = ValueLoot(detected);
    if (!loot) return;
    // Loot raises the total even if this unit then proves too strong or scores too low to be
    // chosen.
    totalSearchScore += *loot;

    const float score = ScoreRaid(*detected.GetFaction(), opinion, *loot);
    // The first acceptable target needs only a score of 0 or more, as bestScore means nothing
    // until bestTarget is set. On a tie the earlier target stays.
    if (score < 0 || !IsTargetBelowCombatRatingForAttack(*fleet, detected) || (bestTarget && score <= bestScore))
        return;
    bestTarget = detected;
    bestScore = score;
}

bool OutlawRaidTargetsSearch::IsInPlainSight(Unit& unit) const {
    // Ownership is checked again because a queued unit can change hands before its turn. The
    // fleet's home base is spared even when another faction owns it.
    return unit.GetFaction() && unit.GetFaction() != faction && fleet->GetHomeBaseUnit() != unit && !unit.IsDocked() &&
           faction->Intel->IsUnitDiscoveredUsingDefaultDiscoveryAge(unit);
}

void OutlawRaidTargetsSearch::TellPlayerOfScan(Unit& unit) const {
    if (UnitExtensions::IsPilottedByPlayer(unit) && fleet->GetLeaderUnit() && !fleet->IsInCombat())
        EngineKVO::Instance()->universeEventsNotifierController->NotifyPlayerScannedByOther(*fleet->GetLeaderUnit());
}

std::optional<float> OutlawRaidTargetsSearch::ValueLoot(Unit& unit) const {
    const PirateRaidSettings& settings = *GameSettings::Current().pirateRaidSettings;
    const float cargoValue = unit.GetCargoBayComponent()->GetTradableCargoValue();
    if (cargoValue < settings.MinRaidableCargoValue || IsSupplyingHomeSector(unit)) return std::nullopt;
    const float fullLoot = UnitExtensions::IsStation(unit) ? settings.BestRaidableCargoValueReferenceStation
                                                           : settings.BestRaidableCargoValueReference;
    // The value is capped at full loot. With a factor of 2 and a reference of 10000, cargo worth
    // 5000 gives 1, and cargo worth 30000 gives 2.
    return settings.RaidCargoValueFactor * Clamp01(cargoValue / fullLoot);
}

// Outlaws do not rob those who run the drug trade on their doorstep.
bool OutlawRaidTargetsSearch::IsSupplyingHomeSector(Unit& unit) const {
    if (unit.GetSector() != faction->GetHomeSector()) return false;
    const CargoBayComponent& hold = *unit.GetCargoBayComponent();
    const CargoClasses& goods = *GameController::Instance()->cargoClasses;
    // One of the two goods must pass 5% of the hold by itself; they are not added together. In a
    // hold of 1000, 60 of one is enough, but 40 of each is not.
    return std::max(hold.GetVolumeOf(*goods.ImpulseCargoClass), hold.GetVolumeOf(*goods.ChemicalsCargoClass)) >
           ContrabandShareOfHold * hold.GetCapacity();
}

float OutlawRaidTargetsSearch::ScoreRaid(const Faction& victim, float opinion, float loot) {
    const PirateRaidSettings& settings = *GameSettings::Current().pirateRaidSettings;
    // A poor opinion raises the score and a good one lowers it. With both factors at 1, loot of
    // 0.5 and an opinion of -0.5 give (0.5 + 0.5) / 2 = 0.5.
    const float temptation =
        (loot - settings.RaidOpinionFactor * opinion) / (settings.RaidOpinionFactor + settings.RaidCargoValueFactor);
    // Each point of virtue below neutral takes 0.2 off the score; virtue above neutral changes
    // nothing.
    const float fellowFeeling = 0.2f * std::max(0.f, Faction::NeutralVirtue - victim.Virtue);
    return temptation + AddScoreBasedOnTargetFaction(victim) - fellowFeeling + settings.ScoreFudge +
           Random::Value() * settings.RandomScoreFudge;
}

float OutlawRaidTargetsSearch::AddScoreBasedOnTargetFaction(const Faction& targetFaction) {
    const bool isOffLimits = FactionExtensions::IsBanditOrOutlaw(targetFaction) ||
                             targetFaction.factionType == FactionType::PassengerTransport ||
                             targetFaction.factionType == FactionType::Bar;
    // A heavy penalty but not a ban: enough loot and a bad enough opinion can still bring the
    // score to 0 or more.
    return isOffLimits ? -0.8f : 0;
}

bool OutlawRaidTargetsSearch::IsTargetBelowCombatRatingForAttack(Fleet& ourFleet, Unit& target) const {
    // A unit in a fleet is judged by the strength of the whole fleet, so its escorts count.
    const Ref<Fleet> theirFleet = UnitExtensions::GetFleet(target);
    float theirs = theirFleet ? theirFleet->GetCachedSimpleCombatRating() : target.GetCombatRating();
    if (UnitExtensions::IsStation(target)) theirs *= StationStrengthFactor;
    // A target with no strength passes first, which also avoids dividing by zero. The needed ratio
    // falls from 1.5 at Aggression 0 to 1.2 at 1. A lone station rated 10 counts as 30, so at
    // Aggression 1 it takes a fleet rated 36.
    return theirs <= 0 || ourFleet.GetCachedSimpleCombatRating() / theirs >= 1.5f - 0.3f * faction->Aggression;
}
