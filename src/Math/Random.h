#pragma once

#include <cstdint>

#include <pcg_random.hpp>

#include "Math/Colour.h"
#include "Math/Quaternion.h"

// A seeded sequence of random numbers. Saved games rebuild designations, portraits and backdrops from their seeds,
// so the numbers that a seed gives must never change.
class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0);
    // Another sequence from the same seed. The sum wraps around.
    static RandomGenerator Offset(int seed, int offset) {
        return RandomGenerator(static_cast<int>(int64_t{seed} + offset));
    }

    int Next();                  // [0, MaxInt)
    int Next(int max);           // [0, max)
    int Next(int min, int max);  // [min, max); min when the range is empty
    double NextDouble();         // [0, 1)
    float NextFloat();           // [0, 1)
    float NextFloat(float min, float max);
    float NextFloatInclusive();  // [0, 1]
    Quaternion RandomQuaternion();

private:
    pcg32 engine;
};

// The game's shared generator. Never draw twice in one expression: compilers order arguments differently.
namespace Random {

void Seed(int seed);
RandomGenerator& Generator();

float Value();                      // [0, 1]
float Range(float min, float max);  // both ends included
int Range(int min, int max);        // max excluded; min when the range is empty

inline bool Chance(float probability) { return Generator().NextFloat() < probability; }
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();  // uniformly distributed
Colour ColourHsv(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                 float valueMin = 0, float valueMax = 1);

}  // namespace Random
