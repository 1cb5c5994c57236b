#pragma once

#include <string>

class UnitComponentHolder;

// Summaries of a unit's name and of its equipment's condition.
namespace UnitComponentHolderExtensions {

std::string GetClassAndName(const UnitComponentHolder& holder, bool shortName = false);
bool AnyComponentDamaged(const UnitComponentHolder& holder);
bool AnyComponentDamaged(const UnitComponentHolder& holder, float damageNormalizedThreshold);
float GetShieldHealthNormalized(const UnitComponentHolder& holder);

}  // namespace UnitComponentHolderExtensions
