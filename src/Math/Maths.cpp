/*
 * Holds range wrapping, rounding to steps, small formulas and random draws. The random functions
 * with a power share OnPowerCurve and differ in where the draw comes from: the shared Random or a
 * generator that the caller passes.
 */
#include "Math/Maths.h"

#include <algorithm>
#include <stdexcept>

namespace Maths {
namespace {

void RequireRange(bool isRange) {
    if (!isRange) throw std::invalid_argument("Minimum value should be smaller than the maximum");
}

// Bends a draw from 0..1 before spreading it over the range: with power 2, a draw of 0.5 becomes
// 0.25, which is 25 between 0 and 100.
float OnPowerCurve(float draw, float min, float max, float power) { return ::Lerp(min, max, std::pow(draw, power)); }

}  // namespace

float WrapValue(float value, float min, float max) {
    RequireRange(min < max);
    // A value already in range is returned untouched, without the rounding that the arithmetic
    // below could add.
    if (value >= min && value < max) return value;
    const float remainder = std::fmod(value - min, max - min);
    // fmod keeps the sign of its first argument, so a negative remainder counts back from max: in
    // [-180, 180), 190 gives -170 and -190 gives 170.
    return remainder + (remainder < 0 ? max : min);
}

int WrapValue(int value, int min, int max) {
    RequireRange(min < max);
    // Worked in 64 bits because value - min or max - min can overflow an int.
    const int64_t remainder = (int64_t{value} - min) % (int64_t{max} - min);
    return static_cast<int>(remainder + (remainder < 0 ? max : min));
}

float CalculateStoppingDistance(float speed, float deceleration) {
    // Speed squared over twice the deceleration, with the sign of the speed: -10 at 5 gives -10.
    return Sign(speed) * Sqr(speed) / (2 * deceleration);
}
float Sine01(float radians) { return (std::sin(radians) + 1) * 0.5f; }
float MaxComponent(Vector3 vector) { return std::max({vector.x, vector.y, vector.z}); }
float GetDistanceIgnoreY(Vector3 a, Vector3 b) { return std::sqrt(Sqr(a.x - b.x) + Sqr(a.z - b.z)); }

int RoundUpToInt(float value, int step) {
    // With step 10, 41 becomes 4.1, then 5, then 50. The product is 64-bit and saturated, so a
    // large one cannot overflow.
    return SaturateToInt(int64_t{step} * CeilToInt(value / static_cast<float>(step)));
}
int RoundToInt(float value, int step) {
    return SaturateToInt(int64_t{step} * ::RoundToInt(value / static_cast<float>(step)));
}

float RandomFloatWithPower(float min, float max, float power) { return OnPowerCurve(Random::Value(), min, max, power); }

float RandomFloatWithPower(RandomGenerator& random, float min, float max, float power) {
    return OnPowerCurve(random.NextFloat(), min, max, power);
}

int RandomIntWithPower(int min, int max, float power) {
    return ::RoundToInt(RandomFloatWithPower(static_cast<float>(min), static_cast<float>(max), power));
}

int RandomIntWithPower(RandomGenerator& random, int min, int max, float power) {
    return ::RoundToInt(RandomFloatWithPower(random, static_cast<float>(min), static_cast<float>(max), power));
}

Quaternion RandomYRotation() { return Euler(0, Random::Value() * 360, 0); }
Vector3 RandomXZDirection() { return DirectionFromYaw(Random::Value() * 360); }

Vector3 RandomBoxPosition(float width, float height, float length) {
    Vector3 position(width, height, length);
    // Shifts each draw by half the side: a width of 10 and a draw of 0.25 give -2.5.
    for (int axis = 0; axis < 3; ++axis) position[axis] = Random::Value() * position[axis] - position[axis] / 2;
    return position;
}

}  // namespace Maths
