#pragma once

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Fleet;
class Unit;

// Tests positions against the square bounds of a sector, and reports what has strayed beyond them.
namespace UnitOutOfBoundsValidator {

bool IsLocalPositionWithinBounds(Vector3 localPosition);
bool IsLocalPositionWithinBounds(float maxDistance, Vector3 localPosition);
bool IsLocalPositionWithinLowerBounds(Vector3 localPosition);

void ValidateAll();
void ValidateFleets();
void ValidateFleet(const Fleet& fleet);
void ValidateUnits();
void ValidateUnit(Ref<Unit> unit, float maxDistance);
void ValidateWormholeTargets();

}  // namespace UnitOutOfBoundsValidator
