/*
 * Checks two combat services against fixed numbers: the rating given to plain stats or to a custom
 * design, and the log that sorts hits on a unit into attacks. The rating tests compare results
 * with one another or with a product of factors, while the log test moves the game clock between
 * hits.
 */
#include "Engine/Combat/CombatRatingHelper.h"
#include "Engine/Combat/UnitRecentAttacksLog.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Support/CombatTest.h"

using CombatServicesTest = CombatTest;

TEST(CombatRatingTest, HullShieldAndSpeedMultiplyTheGunsWithinLimits) {
    EXPECT_FLOAT_EQ(CombatRatingHelper::CalculateCombatRating(100, 150, 0, 0), 1);
    EXPECT_FLOAT_EQ(CombatRatingHelper::CalculateCombatRating(100, 2100, 25, 95), 2 * 1.25f);
    // The last three inputs are far too large and still yield just 3 * 2 * 1.5 = 9 times the first
    // rating.
    EXPECT_FLOAT_EQ(CombatRatingHelper::CalculateCombatRating(100, 9000, 9000, 900), 3 * 2 * 1.5f);
}

TEST_F(CombatServicesTest, ADesignsGunsCountByTheirArc) {
    UnitClass& hauler = ClassOf("Ships/Hauler");
    const auto rateWithGunIn = [&](int bayId) {
        CustomUnitVariant design = CustomUnitVariantHelper::CreateFromUnitClass(hauler);
        design.BayMods.push_back({bayId, Equipment("Weapons/Laser1")});
        return CombatRatingHelper::CalculateCustomVariantCombatRating(design);
    };
    // The same laser goes into each bay, so the bay alone changes the rating.
    const float allRound = rateWithGunIn(20);
    EXPECT_FLOAT_EQ(rateWithGunIn(21), allRound * 0.5f) << "90 degrees";
    EXPECT_FLOAT_EQ(rateWithGunIn(22), allRound * 0.75f) << "180 degrees";
}

TEST_F(CombatServicesTest, HitsAreGroupedIntoAttacks) {
    using enum RecentAttackType;
    Unit& victim = Launch("Ships/Hornet", blue, {}, 0, away);
    UnitRecentAttacksLog log;
    EXPECT_FALSE(log.IsUnderAttack(victim, 30));
    for (const auto& [pause, expected] : {std::pair{11.f, NewAttack},
                                          {1.f, UpdatedAttack},
                                          {9.f, OldAttack},
                                          {2.f, UpdatedAttack},
                                          {31.f, NewAttack}}) {
        // One log serves the whole table, so each pause counts from the row before and the rows
        // can't be reordered.
        FastForward(pause);
        EXPECT_EQ(log.LogAttack(victim), expected) << pause;
    }
}
