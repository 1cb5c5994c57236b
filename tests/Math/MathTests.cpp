/*
 * Pins down the numeric rules that the rest of the program can lean on: the sense of rotations,
 * rounding and wrapping, interception, colour gradients and seeded random numbers. Results that
 * went through trigonometry or a solver are compared within a tolerance, the others exactly.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "Math/Drawing.h"
#include "Math/Geometry.h"

TEST(Rotations, FollowTheGamesAxes) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::Forward, -Axis::Up), 1e-5f);
    // At a pitch of 90 degrees yaw and roll turn about the same line, so many angle triples give
    // one rotation; the last case expects the one with no roll.
    for (const Vector3 angles : {Vector3(10, 200, 30), Vector3(300, 135, 0), Vector3(90, 40, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
        EXPECT_LT(Angle(LookRotation(Euler(angles) * Axis::Forward, Euler(angles) * Axis::Up), Euler(angles)), 0.01f);
    }
    EXPECT_EQ(LookRotation({}), Quaternion());
    // Opposite vectors have no single axis between them, so only the place where the vector lands
    // is checked.
    EXPECT_LT(Distance(FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, -Axis::Up), 1e-5f);
}

// A turn by Euler angles is its three turns about the axes one after the other, to the bit, zeros' signs included.
TEST(Rotations, EulerAnglesAreTheirThreeTurnsToTheBit) {
    for (const Vector3 angles : {Vector3(0, 0, 0), Vector3(-0.f, 0, -0.f), Vector3(10, 200, 30),
                                 Vector3(-45, 1e-7f, 359.99f), Vector3(720, -1e6f, 0.1f), Vector3(0, -90, 180)}) {
        // The rightmost factor acts first: z, then x, then y.
        const Quaternion turns =
            AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) * AngleAxis(angles.z, Axis::Forward);
        const Quaternion euler = Euler(angles);
        // Compares bytes because == takes 0 and -0 as equal.
        EXPECT_EQ(std::memcmp(&turns, &euler, sizeof euler), 0) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Scalars, ConversionsSaturateAndRoundHalfToEven) {
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30f), MaxInt);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // 35 / 10 is 3.5, a tie that goes to the even 4, as 2.5 goes to 2 above.
    EXPECT_EQ(Maths::RoundToInt(35, 10), 40);
    // The upper bound is outside the range, so -1 wraps to -1 + 5 = 4, and an empty range such as
    // 3 to 3 is refused.
    EXPECT_EQ(Maths::WrapValue(-1, 0, 5), 4);
    EXPECT_EQ(Geometry::WrapDegreesForBearing(180), -180);
    EXPECT_THROW(Maths::WrapValue(1, 3, 3), std::invalid_argument);
}

TEST(Geometry, InterceptsWhatAShotCanReach) {
    Vector3 point;
    ASSERT_TRUE(Geometry::GetInteceptPosition({}, 50, {0, 0, 40}, {30, 0, 0}, point));
    EXPECT_LT(Distance(point, {30, 0, 40}), 1e-3f);
    // Shot and target are equally fast, so the squared term of the time equation vanishes; 40 -
    // 10t = 10t still gives t = 2 and z = 20.
    ASSERT_TRUE(Geometry::GetInteceptPosition({}, 10, {0, 0, 40}, {0, 0, -10}, point));
    EXPECT_LT(Distance(point, {0, 0, 20}), 1e-3f);
    EXPECT_FALSE(Geometry::GetInteceptPosition({}, 10, {0, 0, 40}, {0, 0, 20}, point));
}

TEST(Colours, GradientsSampleEvenly) {
    // Three colours make two equal spans: 0.75 * 2 = 1.5, halfway from the second to the third.
    const Colour colours[] = {Colour::Red, Colour::Green, Colour::Blue};
    EXPECT_EQ(Drawing::MultiLevelColorLerp(colours, 0.75f), Colour(0, 0.5f, 0.5f));
    EXPECT_EQ(Drawing::MultiLevelColorLerp(colours, NAN), Colour::Red);
    EXPECT_EQ(Drawing::MultiLevelColorLerp(colours, 1e30f), Colour::Blue);
}

TEST(RandomGenerator, ASeedKeepsItsNumbersForSavedGames) {
    RandomGenerator random(42);
    // These numbers fix the generator's algorithm: changing it would alter what a stored seed
    // yields.
    EXPECT_EQ(random.Next(1000), 761);
    EXPECT_EQ(random.Next(1000), 418);
    EXPECT_EQ(random.Next(5, 2), 5);
}
