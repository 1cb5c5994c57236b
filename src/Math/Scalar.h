#pragma once

// Operations on single numbers. Angles are degrees; rounding is half to even.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

inline constexpr float Pi = 3.1415927f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

// Unlike std::clamp, this is defined for min > max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }  // 0 counts as positive

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

// The only way from floating point to integer: truncates, saturates, and takes NaN as 0.
constexpr int ToInt(double value) { return value == value ? static_cast<int>(Clamp(value, MinInt, MaxInt)) : 0; }
constexpr int64_t ToInt64(double value) {
    return value == value ? static_cast<int64_t>(Clamp(value, -9.2e18, 9.2e18)) : 0;
}
// Narrows a 64-bit sum, saturating.
constexpr int SaturateToInt(int64_t value) { return static_cast<int>(Clamp(value, MinInt, MaxInt)); }

inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float value, float length);  // into 0..length
// Eases toward the target like a critically damped spring. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = MaxFloat);
