#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Checks that log what is inconsistent in the running world. None of them repairs anything.

namespace NpcPilotsFarFromFleetValidator {
void Validate();
}

namespace DockedShipConsistencyValidator {
void Validate();
void ValidateUnits(const std::vector<Ref<Unit>>& units);
}  // namespace DockedShipConsistencyValidator

namespace OverloadedCargoBaysValidator {
void Validate();
void ValidateUnit(Unit& unit);
}  // namespace OverloadedCargoBaysValidator
