/*
 * Drives a trade route world through ship losses and through a save, checking its count of Black
 * Sail ships destroyed by the player and the trigger started at the fifth. The fixture builds a
 * scene with one sector and the player's ship, then hands the world a trigger and a pirate
 * faction; the tests feed it through Kill. One test follows the count past the threshold. The
 * other saves, restarts and loads into a newly defined scene to compare the count and the
 * faction's id.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/TradeRouteScenarioWorld.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

class TradeRouteScenarioWorldTest : public GameTest {
protected:
    TradeRouteScenarioWorldTest() {
        StartScene("from: Scenes/_World\nTradeRouteScenarioWorld: {replaces: WorldBase, RespawnOnNewGame: false}");
        CurrentWorld().SetObjectiveState(ScenarioState::Playing);
        world = Engine().GetWorld().As<TradeRouteScenarioWorld>();
        trigger = NewSceneObject<TriggerGroup>(world->GetObject());
        // The trigger has to start inactive, because the tests read its active flag as the sign
        // that the world has started it.
        trigger->GetObject().SetActive(false);
        world->ShipsKilledTrigger = trigger;
        world->PirateFaction = AddFaction(FactionType::None, "Black Sail");
        home = AddSector("Home");
        AddPlayer(AddShip("HornetA", *home, PlayerFaction()));
    }

    // Adds a new ship of the victim's faction and destroys it in the attacker's name. Frames are
    // stepped before returning, so a test reads the count only after the game has had time to
    // handle the loss.
    void Kill(Ref<Faction> victim, Ref<Faction> attacker) {
        Unit& ship = AddShip("HornetA", *home, victim);
        ship.GetDestructable()->KillUnitAsFaction(attacker);
        StepFrames();
    }

    Ref<Sector> home;
    Ref<TradeRouteScenarioWorld> world;
    Ref<TriggerGroup> trigger;
};

TEST_F(TradeRouteScenarioWorldTest, TheFifthPirateKilledByThePlayerStartsTheTriggerOnce) {
    Faction& bystanders = AddFaction(FactionType::None, "Bystanders");
    for (int i = 0; i < 4; ++i) Kill(world->PirateFaction, PlayerFaction());
    Kill(world->PirateFaction, bystanders);  // another faction's kill does not count
    Kill(bystanders, PlayerFaction());       // nor does a kill of anyone else
    // Four of the six kills count, which leaves the world one short of the fifth.
    EXPECT_EQ(world->GetNumBlackSailShipsDestroyed(), 4);
    EXPECT_FALSE(trigger->GetObject().IsActive());

    Kill(world->PirateFaction, PlayerFaction());
    EXPECT_EQ(world->GetNumBlackSailShipsDestroyed(), 5);
    EXPECT_TRUE(trigger->GetObject().IsActive());

    // Switched off by hand so that a second start would show: the sixth kill raises the count to 6
    // but must leave the trigger inactive.
    trigger->GetObject().SetActive(false);
    Kill(world->PirateFaction, PlayerFaction());
    EXPECT_EQ(world->GetNumBlackSailShipsDestroyed(), 6);
    EXPECT_FALSE(trigger->GetObject().IsActive());
}

TEST_F(TradeRouteScenarioWorldTest, TheCountAndThePirateFactionOutliveASave) {
    for (int i = 0; i < 2; ++i) Kill(world->PirateFaction, PlayerFaction());
    // Copied as a plain number before Restart, so the comparison after loading does not lean on an
    // object of the old session.
    const int pirateId = world->PirateFaction->UniqueId;
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    const std::string path = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;

    Restart();
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = path;
    request->SaveVersion = SaveGameUtilities::LoadHeader(path)->SaveVersion;
    Content::DefineTemplate("Scenes/" + request->scenarioInfo->TargetSceneName,
                            "from: Scenes/_World\nTradeRouteScenarioWorld: {replaces: WorldBase}");
    StartScenario(request);
    ASSERT_FALSE(EngineKVO::LoadFailed());
    const Ref<TradeRouteScenarioWorld> loaded = Engine().GetWorld().As<TradeRouteScenarioWorld>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetNumBlackSailShipsDestroyed(), 2);
    ASSERT_TRUE(loaded->PirateFaction);
    EXPECT_EQ(loaded->PirateFaction->UniqueId, pirateId);
}
