#pragma once

// Vectors: x is right, y up, z forward. Use these operations in place of glm's, which give NaN for zero vectors.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Math/Scalar.h"

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float LengthSquared(Vector3 v) { return Dot(v, v); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
float DistanceSquared(Vector3 a, Vector3 b);
float Distance(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Normalized(Vector3 v);  // zero for a vector too short to have a direction
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
float Angle(Vector3 a, Vector3 b);  // degrees, 0..180
float Yaw(Vector3 direction);       // degrees, -180..180; 0 is forward, 90 right
Vector3 DirectionFromYaw(float degrees);
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 v);

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float LengthSquared(Vector2 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
float Distance(Vector2 a, Vector2 b);
Vector2 Normalized(Vector2 v);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
