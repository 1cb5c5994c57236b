#pragma once

class UnitClass;
struct CustomUnitVariant;

// One number for how strong a ship or station is in a fight: its guns, scaled up by hull, shield and speed.
namespace CombatRatingHelper {

float CalculateCombatRating(float turretCombatRating, float maxHull, float maxShield, float maxSpeed);
// Guns count for less the narrower their arc.
float CalculateCustomVariantCombatRating(const CustomUnitVariant& variant);
// With the class's stock equipment, whatever the arcs.
float CalculateVanillaUnitClassCombatRating(const UnitClass& unitClass);

}  // namespace CombatRatingHelper
