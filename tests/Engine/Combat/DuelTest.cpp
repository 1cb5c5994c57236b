/*
 * Stages duels between two NPC ships and bounds how long they last and who wins. Each fight
 * launches both ships, sends them at each other, times the exchange from the first damage and then
 * clears the survivors away. The suite runs once for each rung of a ladder of hulls, and the
 * ladder's order also decides which ship counts as the next size down.
 */
#include <algorithm>
#include <array>

#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Support/CombatTest.h"

// NPC pilots fight the shipped warships against each other, which holds the catalogue to its balance.
class DuelTest : public CombatTest, public testing::WithParamInterface<size_t> {
public:
    // Ordered from small to big, since a rung is matched against the one before it. Public because
    // the suite's instantiation reads it from outside the class.
    static constexpr const char* Ladder[] = {"FlyerA", "HornetA", "RangerA", "AresA", "OrionA", "OverlordA"};

protected:
    struct Outcome {
        float Seconds = 0;  // from the first hit
        bool BlueWon = false;
    };

    Outcome Fight(const std::string& blueShip, const std::string& redShip, Ref<Sector> sector) {
        const Ref<Unit> one = Launch("Ships/" + blueShip, blue, {}, 0, sector);
        const Ref<Unit> other = Launch("Ships/" + redShip, red, {100, 0, 1000}, 180, sector);
        SendAgainst(*one, *other);
        SendAgainst(*other, *one);
        // The approach is kept out of the timing: the clock starts once either ship has taken
        // damage.
        EXPECT_TRUE(StepUntil([&] { return DamageTaken(*one) + DamageTaken(*other) > 0; }, 60));

        const float start = Time::Now();
        EXPECT_TRUE(StepUntil([&] { return IsBeaten(one) || IsBeaten(other); }, 300));
        const Outcome outcome{Time::Now() - start, IsBeaten(other)};
        // A ship destroyed in the fight leaves an empty Ref. The others are removed so that the
        // next duel starts without them.
        for (const Ref<Unit>& ship : {one, other})
            if (ship) ship->SafeDestroy();
        return outcome;
    }

private:
    // A ship that still exists but has lost its NPC pilot counts as beaten too.
    static bool IsBeaten(Ref<Unit> ship) { return !ship || !ship->GetNpcPilot(); }

    static void SendAgainst(Unit& ship, Unit& target) {
        ship.GetFaction()->Intel->DiscoverUnit(target, true);
        const Ref<AttackTargetOrder> order = NewSceneObject<AttackTargetOrder>();
        order->TargetUnit = target;
        AddFleet({ship}).SetOrder(order);
    }
};

TEST_P(DuelTest, AnEvenDuelLastsTwentyToNinetySeconds) {
    const std::string ship = Ladder[GetParam()];
    std::array<float, 3> seconds{};
    for (float& duel : seconds) duel = Fight(ship, ship, here).Seconds;
    std::ranges::sort(seconds);
    // The middle of three sorted times is judged, so one odd duel does not fail the test: 15, 40
    // and 120 pass with 40.
    EXPECT_THAT(seconds[1], testing::AllOf(testing::Ge(20), testing::Le(90)));
}

TEST_P(DuelTest, ADuelOutOfSightEndsToo) {
    const std::string ship = Ladder[GetParam()];
    EXPECT_THAT(Fight(ship, ship, away).Seconds, testing::AllOf(testing::Ge(20), testing::Le(130)));
}

TEST_P(DuelTest, ItBeatsTheSizeBelowButCostsMoreAndTurnsWorse) {
    const std::string ship = Ladder[GetParam()];
    // The first rung has nothing below it, and 0 - 1 would wrap around in size_t.
    const std::string smaller = GetParam() == 0 ? "ShuttleA" : Ladder[GetParam() - 1];
    EXPECT_TRUE(Fight(ship, smaller, here).BlueWon);

    const UnitClass& big = ClassOf("Ships/" + ship);
    const UnitClass& small = ClassOf("Ships/" + smaller);
    EXPECT_GT(big.SaleCost, 2 * small.SaleCost);
    // Neighbours that share a hull type are excused from the turn rate rule.
    EXPECT_TRUE(big.HullType == small.HullType || big.turnRate < small.turnRate);
}

INSTANTIATE_TEST_SUITE_P(EachHull, DuelTest, testing::Range<size_t>(0, std::size(DuelTest::Ladder)),
                         [](const auto& info) { return DuelTest::Ladder[info.param]; });
