#pragma once

#include "Math/Random.h"

// Numeric helpers of the game's rules. Each random one makes a single draw unless it says otherwise.
namespace Maths {

// Into [min, max). Throws for an empty range.
float WrapValue(float value, float min, float max);
int WrapValue(int value, int min, int max);

constexpr double Lerp(double a, double b, double t) { return a + (b - a) * Clamp(t, 0, 1); }
constexpr float Sqr(float value) { return value * value; }
inline float ChangeValue(float current, float desired, float delta) { return MoveTowards(current, desired, delta); }
float CalculateStoppingDistance(float speed, float deceleration);  // negative when going backward
float Sine01(float radians);
float MaxComponent(Vector3 vector);
float GetDistanceIgnoreY(Vector3 a, Vector3 b);

// To a multiple of the step.
int RoundUpToInt(float value, int step);
int RoundToInt(float value, int step);

// A power above 1 favours min, one below 1 max. Both ends can come up.
float RandomFloatWithPower(float min, float max, float power);
float RandomFloatWithPower(RandomGenerator& random, float min, float max, float power);
int RandomIntWithPower(int min, int max, float power);
int RandomIntWithPower(RandomGenerator& random, int min, int max, float power);

Quaternion RandomYRotation();
Vector3 RandomXZDirection();
Vector3 RandomBoxPosition(float width, float height, float length);  // three draws; centred on the origin

}  // namespace Maths

namespace RigRandomHelper {

inline bool RandBoolean() { return Random::Range(0, 2) == 0; }
inline float RandomSign() { return RandBoolean() ? 1.f : -1.f; }

}  // namespace RigRandomHelper
