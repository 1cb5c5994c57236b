/*
 * Compares, wraps and eases single floats; the vector SmoothDamp runs the one here on each axis.
 */
#include "Math/Scalar.h"

#include <algorithm>

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the smallest normal float is
    // its floor near zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// Floor makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding past either end.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);

    // The closed form of the spring: offset(t) = (offset + (velocity + rate * offset) * t) * exp(-rate * t).
    const float rate = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limiting the offset limits the speed: a far target is replaced by one at most `reach` away.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + rate * offset) * deltaTime;
    const float decay = std::exp(-rate * deltaTime);
    const float next = current - offset + (offset + drift) * decay;

    // Passing or exactly reaching the target ends the motion there with no velocity, so it cannot
    // swing back.
    const bool overshot = (target > current) == (next > target);
    velocity = overshot ? 0 : (velocity - rate * drift) * decay;
    return overshot ? target : next;
}
