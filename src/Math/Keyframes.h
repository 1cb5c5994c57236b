/*
 * Evaluates a value over time from a list of keys. Nothing here sorts the keys, so whoever fills
 * the list must keep their times rising.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "Math/Scalar.h"

// Values at rising times, blended linearly between them and held beyond the ends.
template <class T>
struct Keyframes {
    struct Key {
        float Time;
        T Value;
    };
    std::vector<Key> Keys;

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : Keys(keys) {}

    bool IsEmpty() const { return Keys.empty(); }

    T Evaluate(float time) const {
        if (Keys.empty()) return {};
        // Finds the first pair whose later key lies after the time: keys 0:1, 0.8:1 and 1:0 at
        // time 0.9 give 0.5. A single key skips the loop and is returned as it is.
        for (size_t i = 1; i < Keys.size(); ++i) {
            const Key &before = Keys[i - 1], &after = Keys[i];
            if (time < after.Time) return Lerp(before.Value, after.Value, InverseLerp(before.Time, after.Time, time));
        }
        return Keys.back().Value;
    }
};
