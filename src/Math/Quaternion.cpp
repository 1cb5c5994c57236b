/*
 * Builds rotations from angles, axes and directions, reads angles back, and blends between
 * rotations. A product applies its right-hand factor first, and columns 0, 1 and 2 of a rotation's
 * matrix are the turned right, up and forward axes. Directions are normalised on the way in, so a
 * zero one gives the identity instead of NaN. Inverse and ComposeMatrix do not normalise: they
 * need unit length.
 */
#include "Math/Quaternion.h"

#include <algorithm>

namespace {

float PositiveDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, hence the
    // fold to 0.
    return wrapped >= 360 ? 0 : wrapped + 0.f;  // adding zero turns -0 into 0
}

// `level` is the length of the forward axis in the horizontal plane.
float YawOfBasis(Vector3 right, Vector3 forward, float level) {
    // Looking straight up or down, yaw and roll are the same turn: report it all as yaw.
    if (level < 1e-4f) return PositiveDegrees(std::atan2(-right.z, right.x));
    return PositiveDegrees(std::atan2(forward.x, forward.z));
}

// The helper axis must not lie along the unit direction, or the cross product vanishes: near the
// vertical, Forward replaces Up.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

// AngleAxis about an axis of unit length, which normalising leaves as it is, bit for bit: it is not asked again.
Quaternion AngleAboutUnitAxis(float degrees, Vector3 axis) { return glm::angleAxis(degrees * DegToRad, axis); }

}  // namespace

Quaternion Euler(float x, float y, float z) {
    return AngleAboutUnitAxis(y, Axis::Up) * AngleAboutUnitAxis(x, Axis::Right) * AngleAboutUnitAxis(z, Axis::Forward);
}

Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(Normalized(rotation));
    const Vector3 right = basis[0], up = basis[1], forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // The level length is never negative, so pitch stays within 90 degrees of the horizon:
    // Euler(100, 0, 0) reads back as about (80, 180, 180), the same rotation.
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    const float yaw = YawOfBasis(right, forward, level);
    // The threshold must match YawOfBasis, which has then put the roll into the yaw: Euler(90, 30,
    // 10) reads back as about (90, 20, 0).
    return {pitch, yaw, level < 1e-4f ? 0 : PositiveDegrees(std::atan2(right.y, up.y))};
}

float EulerYaw(Quaternion rotation) {
    const glm::mat3 basis = glm::mat3_cast(Normalized(rotation));
    const Vector3 right = basis[0], forward = basis[2];
    return YawOfBasis(right, forward, std::hypot(forward.x, forward.z));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    const Vector3 right = Normalized(Cross(up, forward));
    // An up that is zero or parallel to forward fixes no roll, so take the shortest turn.
    if (right == Vector3()) return FromToRotation(Axis::Forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vector3() || to == Vector3()) return {};
    const float cosine = Dot(from, to);
    // Opposite directions leave no axis, as their cross product vanishes: make a half turn about
    // any perpendicular.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Adding 1 to the cosine and normalising halves the angle: at 90 degrees, (1, 1) becomes
    // (0.707, 0.707), the cosine and sine of 45.
    return Normalized(Quaternion(1 + cosine, Cross(from, to)));
}

Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }

Quaternion Normalized(Quaternion rotation) {
    const float length = std::sqrt(Dot(rotation, rotation));
    return length > 1e-6f && std::isfinite(length) ? rotation / length : Quaternion();
}

float Dot(Quaternion a, Quaternion b) { return glm::dot(a, b); }

float Angle(Quaternion a, Quaternion b) {
    const Quaternion between = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped, which
    // keeps the result within 180.
    return 2 * std::atan2(Length(Vector3(between.x, between.y, between.z)), std::abs(between.w)) * RadToDeg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // Flipping b when the dot product is negative makes the blend go the shorter way round.
    return Normalized(a * (1 - t) + b * (t * Sign(Dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return Normalized(glm::slerp(a, b, Clamp01(t))); }

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Equal rotations return here even for a limit of 0, so the division never sees a zero angle.
    // A negative limit is clamped by Slerp and stays at current.
    return angle <= std::max(maxDegrees, 0.f) ? target : Slerp(current, target, maxDegrees / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}
