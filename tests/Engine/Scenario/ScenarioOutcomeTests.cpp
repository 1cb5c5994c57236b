/*
 * Checks how a scenario ends or goes on after a win, a death or the passing of game days. The
 * first fixture builds two sectors joined by a wormhole and puts the player in a ship in one of
 * them. Its tests add ships, stations or factions to that world, bring about the event, step the
 * game and read the outcome from the engine, the world, the player's person or the current screen.
 * The respawn test starts a scene of its own and asks the world directly, with nobody killed.
 */
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/World.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Storage/Files.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/UI.h"

class ScenarioOutcomeTest : public GameTest {
protected:
    // Members are initialised in the order they are declared, so the sectors must stay above the
    // wormhole that joins them, and the ship above the player put into it.
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    Ref<Unit> ship = AddShip("HornetA", home, PlayerFaction());
    Ref<GamePlayer> player = AddPlayer(*ship);

    static bool IsOnEndScreen() { return UI::GetNavigator().IsCurrentScreenA<EndGameUI>(); }
};

TEST_F(ScenarioOutcomeTest, WinningThePrimaryMissionPaysAndEndsTheScenarioAfterADelay) {
    // The difficulty is lowered to 0 and then raised to 2. The win is expected to count for level
    // 0, the lowest played at, not for the level in force at the end.
    Game().SetCombatDifficultyLevelIndex(0);
    Game().SetCombatDifficultyLevelIndex(2);
    Settings().ShowMissionMsgs = false;
    const Ref<Mission> mission = NewSceneObject<Mission>();
    mission->IsPrimary = true;
    mission->MissionRewardCredits = 700;
    const int credits = player->GetCredits();
    CurrentWorld().OnMissionComplete(*mission, true);
    EXPECT_EQ(player->GetCredits(), credits + 700);
    EXPECT_FALSE(Engine().AllowPlayerDock);

    // The end screen must come between 4.8 and 5.2 of fast-forwarded time after the win, so both a
    // missing delay and one much too long fail.
    FastForward(4.8f);
    EXPECT_FALSE(IsOnEndScreen());
    FastForward(0.4f);
    EXPECT_TRUE(IsOnEndScreen());
    EXPECT_EQ(CurrentWorld().scenarioInfo->GetCompletionDifficultyLevel(), 0);

    CurrentWorld().NotifyPlayerRequireExit(true);
    EXPECT_TRUE(HudScreen::Instance()->IsCurrentScreen());
    EXPECT_TRUE(ship->GetDestructable()->AllowDestruction);
}

TEST_F(ScenarioOutcomeTest, AKilledPlayerCarriesOnInTheirNearestShip) {
    // The farther hauler, at 3000, is added before the nearer one, at 500, so taking the first
    // ship found would fail.
    AddShip("HaulerA", home, PlayerFaction(), {3000, 0, 0});
    Unit& nearest = AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    ship->GetDestructable()->KillAnonymously();
    StepFrames(2);
    EXPECT_EQ(Engine().GetLocalPilottedUnit(), nearest);
    EXPECT_EQ(player->GetPerson()->Deaths, 1);
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
}

TEST_F(ScenarioOutcomeTest, WithoutAShipThePlayerWakesInAStationEvenInAnotherSector) {
    Unit& station = AddStation("TradeStation", away, AddFaction());
    ship->GetDestructable()->KillAnonymously();
    StepFrames(2);
    EXPECT_EQ(Engine().GetPlayerUnit(), station);
    EXPECT_EQ(Engine().GetActiveSector(), away);
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<DockedScreen>());
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(ScenarioOutcomeTest, APlayerKilledByTheCaptorsOfTheirStationWakesElsewhere) {
    Faction& owners = AddFaction();
    Unit& captured = AddStation("TradeStation", home, owners);
    Unit& refuge = AddStation("TradeStation", away, owners);
    ship->GetDestructable()->KillAnonymously();
    StepFrames(2);
    // The first death brings the player into this station. The capture below is then the second
    // death, hence the count of 2.
    ASSERT_EQ(Engine().GetPlayerUnit(), captured);

    Faction& raiders = AddFaction();
    raiders.SetNeutralityWith(owners, Neutrality::Hostile);
    raiders.CaptureUnit(captured, true);
    StepFrames(2);
    EXPECT_EQ(Engine().GetPlayerUnit(), refuge);
    EXPECT_EQ(player->GetPerson()->Deaths, 2);
}

TEST_F(ScenarioOutcomeTest, UnderPermadeathDeathEndsTheScenario) {
    // This spare ship could carry the player on, so it must be the permadeath option that ends the
    // scenario.
    AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    CurrentWorld().GetScenarioOptions()->Permadeath = true;
    // The save has to exist before the death, or its absence afterwards would prove nothing.
    const std::string save = SaveGame();
    ASSERT_TRUE(Files::Exists(save));
    ship->GetDestructable()->KillAnonymously();
    StepSeconds(1);
    EXPECT_TRUE(IsOnEndScreen());
    EXPECT_FALSE(CurrentWorld().GetScenarioSuccess());
    EXPECT_FALSE(Files::Exists(save));
}

TEST_F(ScenarioOutcomeTest, FactionsArePaidOncePerDayUnlessTheyAreRich) {
    Faction& poor = AddFaction(FactionType::Trader, "Poor");
    Faction& rich = AddFaction(FactionType::Trader, "Rich");
    // With the AI's updates off, factions do not spend or earn by themselves, and the exact sums
    // below hold.
    Settings().debugSettings->FactionAIUpdateEnabled = false;
    poor.AISettings->DailyIncome = rich.AISettings->DailyIncome = 300;
    // The limit is tested before paying and does not cap the result: 4,999,999 is below it and
    // becomes 5,000,299, while 5,000,000 gets nothing. The clock jumps three days, yet a single
    // payment of 300 is due.
    poor.SetCredits(4'999'999);
    rich.SetCredits(5'000'000);
    Engine().ChangeScenarioElapsedTime(3 * DateAndTimeUtils::SecondsInOneGameDay);
    StepFrames(3);
    EXPECT_EQ(poor.GetCredits(), 5'000'299);
    EXPECT_EQ(rich.GetCredits(), 5'000'000);
}

class RespawnTargetTest : public GameTest {};

TEST_F(RespawnTargetTest, AnUnreachableDockIsTheLastChoice) {
    StartScene("from: Scenes/_World\nWorld: {replaces: WorldBase, RespawnOnNewGame: false}");
    Sector& home = AddSector("Home");
    Sector& next = AddSector("Next");
    Connect(home, next);
    World& world = *Engine().GetWorld().As<World>();
    // The island has no wormhole to it and is listed first, so the choice of the second target
    // cannot come from the order of the list.
    world.RespawnTargets = {AddStation("Bar", AddSector("Island")).GetComponents(),
                            AddStation("Bar", next).GetComponents()};
    EXPECT_EQ(world.GetRespawnUnit(home, {}), world.RespawnTargets[1]);
}
