#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Npcs/RotationYawCache.h"
#include "Math/Vector.h"

TEST(RotationYawCache, AnyChangeOfBitsIsWorkedOutAfreshAndTheSameRotationIsNot) {
    RotationYawCache cache;
    int computed = 0;
    const auto yawOfForward = [&](Quaternion rotation) {
        ++computed;
        return Yaw(rotation * Axis::Forward);
    };
    // Half a turn about y, with the x of its axis 0 and then -0: equal rotations, but forward can come out as
    // (0, 0, -1) or (-0, 0, -1), whose yaws are 180 and -180.
    const Quaternion halfTurn(0, 0, 1, 0), halfTurnNegativeZero(0, -0.0f, 1, 0);
    ASSERT_TRUE(halfTurn == halfTurnNegativeZero);

    const float first = cache.Get(halfTurn, yawOfForward);
    EXPECT_EQ(cache.Get(halfTurn, yawOfForward), first);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(cache.Get(halfTurnNegativeZero, yawOfForward), Yaw(halfTurnNegativeZero * Axis::Forward));
    EXPECT_EQ(computed, 2);

    const Quaternion quarterTurn(std::sqrt(0.5f), 0, std::sqrt(0.5f), 0);
    EXPECT_NEAR(cache.Get(quarterTurn, yawOfForward), 90, 1e-3);
    EXPECT_EQ(computed, 3);
}
