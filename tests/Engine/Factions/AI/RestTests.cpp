#include <algorithm>

#include "Engine/Combat/RecentAttackType.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

// A faction's AI that writes down the clock of every light pass it runs.
class PassRecordingAI : public FactionAIBase {
    COMPONENT(PassRecordingAI, FactionAIBase)

public:
    std::vector<float> Passes;
    void UpdateLight() override {
        Passes.push_back(Time::Now());
        Base::UpdateLight();
    }
};

DESCRIBE(PassRecordingAI) {}

// Between its due times an AI rests from the frame; it must still do each piece of work on the very frame on which it
// would have done it running every frame.
class AIRest : public FactionTest {
protected:
    AIRest() {
        DestroyImmediate(faction.GetFactionAI()->GetObject());
        ai.Init();
        faction.ChangeHomeSector(home);
        faction.SetAsHostileToTwoWay(enemy);
        StepFrames(2);
    }

    // The passes since the given clock.
    std::vector<float> PassesSince(float time) const {
        std::vector<float> since;
        for (const float pass : ai.Passes)
            if (pass > time) since.push_back(pass);
        return since;
    }

    Faction& faction = AddFaction(FactionType::Trader, "Kestrel");
    PassRecordingAI& ai = *NewSceneObject<PassRecordingAI>(faction.GetObject());  // made ready once the first is gone
    Faction& enemy = AddFaction(FactionType::Outlaw, "Crooks");
};

TEST_F(AIRest, AnAIWithoutFleetsWaitsForItsRoundOfWorkAndRunsItOnTheFirstFrameAfterIt) {
    const float set = Time::Now();
    // Just before a frame: the rest must not end after it.
    const float due = set + 5 - 5e-5f;
    faction.SetNextFactionAIUpdate(due);
    StepSeconds(6);

    // A handful of passes where there were 360 frames, and the round of work on the first frame past its time.
    EXPECT_LE(PassesSince(set).size(), 5u);
    const std::vector<float> late = PassesSince(due);
    ASSERT_FALSE(late.empty());
    EXPECT_LE(late[0] - FrameSeconds, due);
    EXPECT_FLOAT_EQ(faction.GetNextFactionAIUpdate(), late[0] + 3);
}

TEST_F(AIRest, AnAttackOrANewFleetWakesAnAIAtRest) {
    faction.SetNextFactionAIUpdate(Time::Now() + 1000);
    StepSeconds(1);
    Unit& station = AddStation("Farm", home, faction, {-3000, 0, 0});
    Unit& attacker = AddShip("OrionA", home, enemy, {0, 0, 2500});

    // The attack wakes it at once, and it looks at it again once its pause for an answer is over.
    const float attacked = Time::Now();
    ai.RegisterUnitUnderAttack(station, enemy, attacker, RecentAttackType::NewAttack);
    StepSeconds(3);
    const std::vector<float> afterAttack = PassesSince(attacked);
    ASSERT_FALSE(afterAttack.empty());
    EXPECT_LE(afterAttack.size(), 5u);
    EXPECT_LE(afterAttack[0], attacked + FrameSeconds * 1.5f);
    EXPECT_TRUE(std::ranges::any_of(
        afterAttack, [&](float pass) { return pass - attacked > 2 && pass - FrameSeconds - attacked <= 2; }));

    // A fleet gives it repairs to look after, at most every 1.4 seconds.
    const float joined = Time::Now();
    AddAIFleet(faction, {"RangerA"}, home, FactionStrategy::War);
    StepSeconds(5);
    const std::vector<float> afterFleet = PassesSince(joined);
    ASSERT_GE(afterFleet.size(), 4u);
    EXPECT_LE(afterFleet[0], joined + FrameSeconds * 1.5f);
    for (size_t i = 1; i < afterFleet.size(); ++i) EXPECT_LE(afterFleet[i] - afterFleet[i - 1], 1.4f + FrameSeconds);
}
