/*
 * Implements vector operations that stay defined for zero vectors. Normalized is the base: it
 * returns zero when there is no usable direction, and Project, ProjectOnPlane and the Vector2
 * overload inherit that.
 */
#include "Math/Vector.h"

namespace {
// Also the distance below which Approximately takes two points as equal, whatever their size.
constexpr float ShortestDirection = 1e-5f;
}

float DistanceSquared(Vector3 a, Vector3 b) { return LengthSquared(a - b); }
float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vector3();
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for zero matters when maxDistance is negative, which would otherwise divide 0 by 0.
    // Away from the target, a negative limit moves further off.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // Each axis eases by itself and keeps its own part of the velocity, so one axis may arrive
    // before the others.
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

// A zero normal projects to zero, so v comes back unchanged.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
// Adding zero turns a dot product of -0 into 0: atan2(0, -0) would report 180 degrees for a zero
// vector. Neither vector needs unit length.
float Angle(Vector3 a, Vector3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * RadToDeg; }
float Yaw(Vector3 direction) { return std::atan2(direction.x, direction.z) * RadToDeg; }
// The inverse of Yaw for level directions: 90 gives about (1, 0, 0).
Vector3 DirectionFromYaw(float degrees) { return {std::sin(degrees * DegToRad), 0, std::cos(degrees * DegToRad)}; }
bool Approximately(Vector3 a, Vector3 b) { return DistanceSquared(a, b) < ShortestDirection * ShortestDirection; }
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
