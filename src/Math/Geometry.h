#pragma once

#include <optional>

#include "Math/Maths.h"

// Bearings, and where to aim at a moving target.
namespace Geometry {

// The turn for one step, never past the bearing.
float GetTurn(float relativeBearing, float turnRate);
float WrapRadiansForBearing(float radians);  // into [-pi, pi)
float WrapDegreesForBearing(float degrees);  // into [-180, 180)

// Radians. None if the shot is too slow to reach the target.
std::optional<float> CalculateProjectileHeading(float bearingToTarget, float angleAtBow, float targetSpeed,
                                                float projectileSpeed);
// Where a shot meets the target. Without a meeting, `interception` is the source's position.
bool GetInteceptPosition(Vector3 sourcePosition, float sourceSpeed, Vector3 target, Vector3 targetVelocity,
                         Vector3& interception);

void RotateVectorRandomlyXY(Vector3& direction, float minAngle, float maxAngle);
void RotateVectorRandomlyY(Vector3& direction, float minAngle, float maxAngle);
inline Quaternion RandomYRotation() { return Maths::RandomYRotation(); }
inline Vector3 RandomXZUnitVector() { return Maths::RandomXZDirection(); }
Vector3 RandomXZUnitVector(RandomGenerator& random);

}  // namespace Geometry
