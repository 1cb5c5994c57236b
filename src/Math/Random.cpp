/*
 * Turns the raw 32-bit output of one engine into integers, floats, directions, rotations and
 * colours. The functions in Random share a single static generator, so each draw moves the
 * sequence on for all later callers. The number and order of draws are part of what a seed means,
 * which is why draws are stored in separate statements.
 */
#include "Math/Random.h"

RandomGenerator::RandomGenerator(int seed) : engine(static_cast<uint32_t>(seed)) {}

int RandomGenerator::Next() { return Next(0, MaxInt); }
int RandomGenerator::Next(int max) { return Next(0, max); }

int RandomGenerator::Next(int min, int max) {
    // Drawn before the range is tested, so that an empty range also uses up one number and later
    // results do not shift.
    const uint64_t bits = engine();
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 bits to the span without a division: for Next(1, 7), bits of 0x80000000 give 6 / 2
    // = 3, so 4. The span is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<int64_t>(bits * span >> 32));
}

double RandomGenerator::NextDouble() { return engine() * 0x1p-32; }
// A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to it.
float RandomGenerator::NextFloat() { return static_cast<float>(engine() >> 8) * 0x1p-24f; }
float RandomGenerator::NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }
float RandomGenerator::NextFloatInclusive() { return static_cast<float>(engine() >> 8) / 0xffffff; }

Quaternion RandomGenerator::RandomQuaternion() {
    const float x = NextFloat() * 360;
    const float y = NextFloat() * 360;
    const float z = NextFloat() * 360;
    return Euler(x, y, z);
}

namespace Random {

RandomGenerator& Generator() {
    static RandomGenerator generator;
    return generator;
}

void Seed(int seed) { Generator() = RandomGenerator(seed); }
float Value() { return Generator().NextFloatInclusive(); }
float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
int Range(int min, int max) { return Generator().Next(min, max); }

Vector2 InsideUnitCircle() {
    const float angle = Value() * 2 * Pi;
    // Area grows with the square of the radius, so the square root keeps points from crowding at
    // the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so a uniform height gives uniform points.
    const float height = Range(-1.f, 1.f);
    return WithY(DirectionFromYaw(Value() * 360) * std::sqrt(1 - height * height), height);
}

Vector3 InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion Rotation() {
    const Quaternion aim = FromToRotation(Axis::Forward, OnUnitSphere());
    return aim * AngleAxis(Value() * 360, Axis::Forward);
}

Colour ColourHsv(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin, float valueMax) {
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    return Colour::FromHsv(hue, saturation, Range(valueMin, valueMax));
}

}  // namespace Random
