/*
 * Spreads the scoring of a candidate list over updates, keeping a place in the list and the best
 * so far. An empty list ends at the first ProcessSearch with no best target.
 */
#include "Engine/AutoTurrets/AutoTurretTargetter.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"
#include "Utils/LogWrapper.h"

void AutoTurretTargetter::StartNewSearch(std::vector<Candidate> candidates) {
    targetQueue = std::move(candidates);
    nextCandidate = 0;
    bestTarget = nullptr;
    bestScore = -MaxFloat;
    isSearching = true;
}

void AutoTurretTargetter::ProcessSearch(float elapsedTime, const Scorer& score) {
    // Rounded up, so a short tick still makes progress: 50 a second over 0.01 seconds gives a
    // budget of 1.
    int budget = CeilToInt(GameSettings::Current().performanceSettings->AutoTurretTargetScoresPerSecond * elapsedTime);
    for (; budget > 0 && nextCandidate < targetQueue.size(); --budget) Consider(targetQueue[nextCandidate++], score);
    isSearching = nextCandidate < targetQueue.size();
    if (!isSearching && bestTarget)
        LogWrapper::Trace("AutoTurret Found best target: {0} Score: {1}", bestTarget, bestScore);
}

void AutoTurretTargetter::Consider(const Candidate& candidate, const Scorer& score) {
    // A unit that has gone since the search began is passed over here.
    const std::optional<float> ownScore = candidate.unit ? score(*candidate.unit) : std::nullopt;
    if (!ownScore || candidate.BaseScore + *ownScore <= bestScore) return;
    bestScore = candidate.BaseScore + *ownScore;
    bestTarget = candidate.unit;
}
