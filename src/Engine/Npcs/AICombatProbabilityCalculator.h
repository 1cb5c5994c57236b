#pragma once

class Fleet;
class Unit;

// A fleet's chance of winning, from combat ratings alone: 0.5 for even ratings, 1 at twice the enemy's.
namespace AICombatProbabilityCalculator {

float GetSimpleFleetProbabilityAgainstRating(const Fleet& fleet, float enemyCombatRating);
float GetSimpleFleetProbabilityAgainstFleet(const Fleet& fleet, const Fleet& otherFleet);
float GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(const Fleet& fleet, Unit& foreignUnit);

}  // namespace AICombatProbabilityCalculator
