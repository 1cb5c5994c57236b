#pragma once

class Unit;

// Makes a unit lighter or heavier, and so faster or slower for the same engine.
namespace UnitMassUtils {

constexpr float MinMass = 0.05f;
constexpr float MaxMass = 1000;

void ChangeUnitMassWithMultiplier(Unit& unit, float multiplier);  // kept within MinMass..MaxMass

}  // namespace UnitMassUtils
