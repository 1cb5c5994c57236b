/*
 * Works out turns, wrapped bearings, aim at moving targets and random directions. The two aiming
 * functions differ in form: one solves a triangle of angles for a heading, the other a quadratic
 * in time for a point.
 */
#include "Math/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace Geometry {

float GetTurn(float relativeBearing, float turnRate) {
    // With a turn rate of 5, a bearing of -30 gives -5, and one of 3 gives 3.
    return Sign(relativeBearing) * std::min(std::abs(relativeBearing), turnRate);
}

float WrapRadiansForBearing(float radians) { return Maths::WrapValue(radians, -Pi, Pi); }
float WrapDegreesForBearing(float degrees) { return Maths::WrapValue(degrees, -180.f, 180.f); }

std::optional<float> CalculateProjectileHeading(float bearingToTarget, float angleAtBow, float targetSpeed,
                                                float projectileSpeed) {
    if (targetSpeed < 0 || projectileSpeed < 0) throw std::out_of_range("Invalid Speed");
    if (targetSpeed == 0) return bearingToTarget;
    // The law of sines: target speed 10, shot speed 20 and a right angle at the bow give 0.5, a
    // lead of 30 degrees.
    const float sineOfLead = targetSpeed / (projectileSpeed / std::sin(angleAtBow));
    // The negated test also refuses NaN, which a zero shot speed with a zero angle produces.
    if (!(std::abs(sineOfLead) <= 1)) return std::nullopt;
    return WrapRadiansForBearing(std::asin(sineOfLead) + bearingToTarget);
}

bool GetInteceptPosition(Vector3 sourcePosition, float sourceSpeed, Vector3 target, Vector3 targetVelocity,
                         Vector3& interception) {
    interception = sourcePosition;
    const Vector3 offset = target - sourcePosition;
    // The shot's reach equals the target's distance when a*t² + b*t + c = 0. For an offset of 30,
    // a target receding at 10 and a shot at 20, these are -300, 600 and 900; the roots are -1 and
    // 3, so they meet 60 from the source.
    const float a = LengthSquared(targetVelocity) - Maths::Sqr(sourceSpeed);
    const float b = 2 * Dot(targetVelocity, offset);
    const float c = LengthSquared(offset);
    const float discriminant = b * b - 4 * a * c;
    if (discriminant <= 0) return discriminant == 0;

    // A target exactly as fast as the shot leaves a linear equation.
    const float root = std::sqrt(discriminant);
    const float time = a == 0 ? -c / b : std::max((root - b) / (2 * a), (-b - root) / (2 * a));
    if (!(time > 0)) return false;
    interception = target + time * targetVelocity;
    return true;
}

void RotateVectorRandomlyXY(Vector3& direction, float minAngle, float maxAngle) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; this
    // fixes pitch as the first draw.
    const float pitch = Random::Range(minAngle, maxAngle);
    direction = Euler(pitch, Random::Range(minAngle, maxAngle), 0) * direction;
}

void RotateVectorRandomlyY(Vector3& direction, float minAngle, float maxAngle) {
    direction = Euler(0, Random::Range(minAngle, maxAngle), 0) * direction;
}

Vector3 RandomXZUnitVector(RandomGenerator& random) { return DirectionFromYaw(random.NextFloat() * 360); }

}  // namespace Geometry
