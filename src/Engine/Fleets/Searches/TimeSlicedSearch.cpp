/*
 * Runs a search to its end in one blocking call, and turns a rate into whole items.
 */
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"

#include "Math/Scalar.h"

void TimeSlicedSearch::ProcessUntilCompletion() {
    constexpr float Slice = 0.1f;  // seconds
    while (!hasFinished) Process(Slice);
}

int TimeSlicedSearch::GetBudget(float itemsPerSecond, float elapsedTime) {
    return CeilToInt(itemsPerSecond * elapsedTime);
}
