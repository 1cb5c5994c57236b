/*
 * Turns two combat ratings into a chance between 0 and 1; the fleet and unit variants only look up
 * the enemy's rating and pass it on.
 */
#include "Engine/Npcs/AICombatProbabilityCalculator.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilotTargetter.h"

namespace AICombatProbabilityCalculator {

float GetSimpleFleetProbabilityAgainstRating(const Fleet& fleet, float enemyCombatRating) {
    const float rating = fleet.GetCachedSimpleCombatRating();
    // Kept apart to avoid dividing by zero; two zero ratings count as even.
    if (enemyCombatRating == 0) return rating > 0 ? 1 : 0.5f;
    // 300 against 200 gives 0.75; 500 against 200 gives 1.25, cut to 1.
    return Clamp01(rating / enemyCombatRating / 2);
}

float GetSimpleFleetProbabilityAgainstFleet(const Fleet& fleet, const Fleet& otherFleet) {
    return GetSimpleFleetProbabilityAgainstRating(fleet, otherFleet.GetCachedSimpleCombatRating());
}

float GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(const Fleet& fleet, Unit& foreignUnit) {
    return GetSimpleFleetProbabilityAgainstRating(fleet, NpcPilotTargetter::GetTargetCombatRating(foreignUnit));
}

}  // namespace AICombatProbabilityCalculator
