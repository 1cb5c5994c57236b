#pragma once

// A yaw worked out from a rotation, kept for as long as the rotation stays the same bit for bit. A ship resting in
// formation keeps its fleet's rotation from tick to tick, so most of its turns ask the same question again.

#include <array>
#include <cstdint>
#include <cstring>

#include "Math/Quaternion.h"

class RotationYawCache {
public:
    // The yaw that compute(rotation) gives. Bits rather than values are compared, as -0 and 0 can yaw apart by a
    // whole turn.
    template <class Compute>
    float Get(Quaternion rotation, Compute compute) {
        Key key;
        std::memcpy(key.data(), &rotation, sizeof key);
        if (!known || key != lastRotation) {
            lastRotation = key;
            lastYaw = compute(rotation);
            known = true;
        }
        return lastYaw;
    }

private:
    using Key = std::array<uint32_t, 4>;
    static_assert(sizeof(Key) == sizeof(Quaternion));

    Key lastRotation{};
    float lastYaw = 0;
    bool known = false;
};
