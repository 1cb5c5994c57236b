#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Math/Scalar.h"
#include "Platform/Scene/Ref.h"

class Unit;

// Finds the best of a list of candidates, scoring only a few of them each tick.
class AutoTurretTargetter {
public:
    struct Candidate {
        Ref<Unit> unit;
        float BaseScore = 0;
    };
    using Scorer = std::function<std::optional<float>(Unit&)>;  // none rules the unit out

    void StartNewSearch(std::vector<Candidate> candidates);
    void ProcessSearch(float elapsedTime, const Scorer& score);

    bool IsSearching() const { return isSearching; }
    Ref<Unit> GetBestTarget() const { return bestTarget; }  // the earlier of equals
    float GetBestTargetScore() const { return bestScore; }

private:
    void Consider(const Candidate& candidate, const Scorer& score);

    std::vector<Candidate> targetQueue;
    size_t nextCandidate = 0;
    Ref<Unit> bestTarget;
    float bestScore = -MaxFloat;
    bool isSearching = false;
};
