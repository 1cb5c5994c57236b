/*
 * Exercises what a player gathers: experience, messages, a custom waypoint and credits. The tests
 * share a fixture with one sector and one piloted ship, and differ in how they let time pass, from
 * a few frames to seconds of game time.
 */
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"
#include "UI/Controls/CreditsAnimation.h"

class GamePlayerTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    GamePlayer& player = AddPlayer(AddShip("HornetA", home, PlayerFaction()));
};

TEST_F(GamePlayerTest, ExperienceAddsUpAcrossLevels) {
    for (const auto& [level, xp] : {std::pair{1, 600}, {4, 5200}, {10, 20500}, {29, 101500}})
        EXPECT_EQ(GamePlayer::CalculateLevelUpXP(level), xp);
    player.AddXp(2600);
    EXPECT_EQ(player.GetLevel(), 3);
    // 2600 is already on the account, so a plain int sum with MaxInt would overflow; the level has
    // to end at the cap all the same.
    player.AddXp(MaxInt);
    EXPECT_EQ(player.GetLevel(), GamePlayer::MaxXpLevel);
}

TEST_F(GamePlayerTest, TheInboxDropsItsOldestDeletableMessages) {
    Settings().PlayerMessagesMaxUnimportant = 2;
    player.AddMessage("kept", false, true);
    // Protected before the others come in, as it is the oldest and would be the first to go.
    player.GetMessages().back()->AllowDelete = false;
    for (const char* text : {"one", "two", "three"}) player.AddMessage(text, false, false);

    std::string texts;
    for (const auto& message : player.GetMessages()) texts += message->MessageText + ' ';
    // Three deletable messages against a limit of 2: "one" goes, and "kept" takes up no place in
    // the limit.
    EXPECT_EQ(texts, "kept two three ");
}

TEST_F(GamePlayerTest, DelayedMessagesArriveTogetherOnTime) {
    for (int i = 0; i < 2; ++i) player.AddMessageDelayed(std::make_shared<PlayerActiveMessage>(), 1, true, false);
    FastForward(0.9f);
    EXPECT_EQ(player.GetUnreadMessageCount(), 0);
    FastForward(0.3f);
    // The delay is 1 second: nothing after 0.9, both after 1.2.
    ASSERT_EQ(player.GetUnreadMessageCount(), 2);
    // Arriving together must not give them the same id.
    EXPECT_NE(player.GetMessages()[0]->UniqueId, player.GetMessages()[1]->UniqueId);
}

TEST_F(GamePlayerTest, AWaypointInEmptySpaceIsMarkedUntilItIsCleared) {
    player.SetCustomWaypointToSectorPosition(home, {800, 0, 0}, false);
    // The marker is given 2.5 seconds to appear, while its removal below has to show within the
    // frames of one step.
    FastForward(2.5f);
    ASSERT_EQ(home.GetCountOfUnitType(UnitType::Waypoint), 1);
    EXPECT_EQ(home.GetUnitsByType(UnitType::Waypoint)[0]->GetSectorPosition(), Vector3(800, 0, 0));
    player.ClearCustomWaypoint();
    StepFrames();
    EXPECT_EQ(home.GetCountOfUnitType(UnitType::Waypoint), 0);
}

TEST_F(GamePlayerTest, TheDisplayedCreditsRunToTheRealOnes) {
    // Close to the top of an int (2,147,483,647), so the running display has a long way to go and
    // little room to overshoot.
    player.SetCredits(2'000'000'000);
    StepSeconds(0.2f);
    EXPECT_LT(View().GetCreditsAnimation()->GetAnimatedValue(), player.GetCredits());
    EXPECT_TRUE(StepUntil([&] { return View().GetCreditsAnimation()->GetAnimatedValue() == player.GetCredits(); }));
}
