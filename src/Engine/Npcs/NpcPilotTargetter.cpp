/*
 * Picks a pilot's best combat target by scoring candidates over several ticks. StartNewSearch
 * resets the result, scores the fleet's specific targets at once and queues the hostile targets of
 * the fleet or, for a pilot without one, of its own scanner. ProcessSearch then works through the
 * queue within a budget and clears isSearching at its end. Both routes meet in Consider, which
 * keeps the highest score in best, so best can still change while a search runs.
 */
#include "Engine/Npcs/NpcPilotTargetter.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/UnitRecentAttacksLogsByInflictor.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Engine/Npcs/AICombatProbabilityCalculator.h"
#include "Engine/Npcs/AISpecificTarget.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/TargetScanner.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float PointBlankDistance = 50;
constexpr float AheadBonusDistance = 500;
constexpr float GrudgeSeconds = 30;

const NpcTargetSearchSettings& GetTargetScores() { return *GameSettings::Current().npcTargetSearchSettings; }

// The bonuses add up: an armed turret with a pilot gets all three, an unarmed unit none.
float GetArmamentScore(const Unit& target) {
    if (!target.IsArmed()) return 0;
    const NpcTargetSearchSettings& scores = GetTargetScores();
    return scores.AITargetSearchArmedScore +
           (target.GetUnitClass()->IsTurret() ? scores.AITargetSearchTurretScore : 0) +
           (UnitExtensions::GetPilot(target) ? scores.AITargetSearchArmedPilottedScore : 0);
}

}  // namespace

void NpcPilotTargetter::StartNewSearch() {
    isSearching = true;
    best = {};
    nearestHostileTargetDistance = MaxFloat;
    targetQueue.clear();
    nextTarget = 0;
    if (const Ref<Fleet> fleet = npcPilot->GetFleet()) {
        ScoreSpecificTargets(*fleet);
        targetQueue = fleet->GetHostileTargets();
    } else if (npcPilot->GetTargetScanner()) {
        targetQueue = npcPilot->GetTargetScanner()->GetHostileTargets();
    }
}

// Runs whole inside StartNewSearch, outside the budget. Distances are measured from the fleet's
// position rather than the pilot's, and the range check in Consider works with that distance too.
void NpcPilotTargetter::ScoreSpecificTargets(Fleet& fleet) {
    std::vector<AISpecificTarget> targets;
    fleet.AddSpecificTargets(targets);
    const float maxAge = TargetScanner::GetIntelMaxAgeOfNonStaticTarget(npcPilot->GetSector());
    for (const AISpecificTarget& target : targets)
        if (npcPilot->IsTargetValid(target.unit) &&
            npcPilot->GetFaction()->Intel->IsUnitDiscovered(target.unit, maxAge))
            Consider(*target.unit, fleet.GetSectorPosition(), target.AdditionalPriority, true);
}

void NpcPilotTargetter::ProcessSearch(float elapsedTime) {
    int budget = TimeSlicedSearch::GetBudget(GameSettings::Current().performanceSettings->NpcPilotTargetScoresPerSecond,
                                             elapsedTime);
    for (; budget > 0 && nextTarget < targetQueue.size(); --budget) CheckHostileTarget(targetQueue[nextTarget++]);
    // Targets left over keep isSearching set, and the next call goes on from nextTarget. An empty
    // queue ends the search on the first call, even with a budget of 0.
    if (nextTarget < targetQueue.size()) return;
    isSearching = false;
    if (best.Target) LogWrapper::Trace("{0}: Found best target: {1} Score: {2}", npcPilot, best.Target, best.Score);
}

// Candidates may have waited in the queue for several ticks, so validity and hostility are checked
// again before the target is dereferenced.
void NpcPilotTargetter::CheckHostileTarget(const AIGroupHostileTarget& candidate) {
    if (npcPilot->IsTargetValid(candidate.Target) && npcPilot->GetCurrentUnit()->IsHostileTo(candidate.Target))
        Consider(*candidate.Target, npcPilot->GetSectorPosition(), candidate.BaseScore, false);
}

void NpcPilotTargetter::Consider(Unit& target, Vector3 from, float baseScore, bool isPriority) {
    const float distance = Maths::GetDistanceIgnoreY(from, target.GetSectorPosition());
    // Taken before the range check, so the nearest distance also counts hostiles too far off to be
    // targeted.
    nearestHostileTargetDistance = std::min(nearestHostileTargetDistance, distance);
    if (!npcPilot->IsUnitInTargettingRange(target, distance)) return;
    const float score = baseScore + GetHostileTargetScore(target, distance);
    // On equal scores the earlier candidate stays, which favours specific targets, as they are
    // considered first.
    if (score > best.Score) best = {target, score, distance, isPriority};
}

float NpcPilotTargetter::GetHostileTargetScore(Unit& target, float distance) const {
    const NpcTargetSearchSettings& scores = GetTargetScores();
    const Unit& ship = *npcPilot->GetCurrentUnit();
    float score = GetCombatRatingScore(target) + GetDistanceScore(distance) + GetArmamentScore(target);
    // With a positive setting, a new target must beat the present one by this margin, which curbs
    // switching between near equals.
    if (npcPilot->GetCombatTarget() == target) score += scores.AITargetSearchExistingScore;
    if (distance < AheadBonusDistance) {
        const float aheadness =
            Dot(ship.GetObject().GetForward(), Normalized(target.GetSectorPosition() - ship.GetSectorPosition()));
        // A target 60 degrees off the nose earns half the bonus; one behind gives a negative dot
        // product, raised to 0 so that it costs nothing.
        score += std::max(aheadness, 0.0f) * scores.AITargetSearchInFrontScore;
    }
    if (target.GetUnitClass()->HullType == ship.GetUnitClass()->HullType) score += scores.AITargetSearchClassScore;
    if (npcPilot->GetEngine()->GetUnitRecentAttacksLogsByInflictor().IsUnitAttackingUnit(target, ship, GrudgeSeconds))
        score += scores.AITargetSearchRecentAttacksBaseScore;
    // The clamp comes before Consider adds the base score, so penalties cannot eat into that:
    // parts summing to -20 with a base of 10 end at 10. The random part means that two calls for
    // the same target can differ.
    return std::max(score + Random::Value() * scores.AITargetSearchScoreRandomness, 0.0f);
}

// The penalty builds up twice: from point-blank range to the lower distance, and again from there on without limit.
float NpcPilotTargetter::GetDistanceScore(float distance) {
    const NpcTargetSearchSettings& scores = GetTargetScores();
    const float lower = scores.AITargetSearchNegativeScoreLowerDistance;
    // With a lower distance of 1000 and an upper one of 3000, 525 gives a share of 0.5 and 1000
    // gives 1; just past 1000 it starts again near 0, and 5000 gives 2.
    const float share = distance > lower
                            ? (distance - lower) / (scores.AITargetSearchNegativeScoreUpperDistance - lower)
                            : InverseLerp(PointBlankDistance, lower, distance);
    return share * scores.AITargetSearchNegativeDistanceScore;
}

float NpcPilotTargetter::GetCombatRatingScore(Unit& target) const {
    if (!npcPilot->GetFleet()) return 0;
    const float odds =
        AICombatProbabilityCalculator::GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(*npcPilot->GetFleet(), target);
    // Even or better odds cost nothing. Below that the share grows evenly: odds of 0.25 give half
    // of the setting, odds of 0 all of it.
    return std::max(1 - 2 * odds, 0.0f) * GetTargetScores().AITargetSearchLowCombatRatingNegativeScore;
}

float NpcPilotTargetter::GetTargetCombatRating(Unit& target) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(target);
    return fleet ? fleet->GetCachedSimpleCombatRating() : target.GetCombatRating();
}
