/*
 * Checks that a ship which is inactive when the scene starts comes fully to life once a trigger
 * action switches it on. The scene text sets up the player, a raider faction at permanent war with
 * the player's, and the waiting ship with its pilot. The test runs the action itself, then moves
 * the game forward and looks at where the ship went and whom it targets.
 */
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Scenes.h"
#include "Support/BootedTest.h"

namespace {

// The player, and a hostile ship that waits switched off until a trigger brings it in.
constexpr const char* ReinforcementScene = R"(
from: Scenes/_World
WorldBase: {InitialPlayer: "@Player", PlayerFaction: "@Us", Seeder: "@Seeder"}
children:
  NewGameRoot:
    children:
      Us: {Faction: {Name: Us, factionType: Player}}
      Raiders:
        Faction: {Name: Raiders}
        FactionSetup: {Attitudes: [{TargetFaction: "@NewGameRoot/Us", neutrality: Hostile, PermanentWar: true}]}
      Kessel:
        Sector: {Name: Kessel}
        children:
          Ship:
            from: Prefabs/WorldData/Units/Ships/HornetA
            Unit: {faction: "@Us"}
            children:
              Player: {from: Prefabs/WorldData/People/Player, Person: {faction: "@Us"}}
          Wave:
            from: Prefabs/WorldData/Units/Ships/HornetA
            active: false
            position: [900, 0, 900]
            Unit: {faction: "@NewGameRoot/Raiders"}
            children:
              Pilot: {from: Prefabs/WorldData/People/Pilot, Person: {faction: "@NewGameRoot/Raiders"}}
  Seeder:
    WorldSeeder: {Settings: "@Seeder/Settings"}
    children: {Settings: {from: Prefabs/Settings/WorldSeed, ScenarioOptions: {FactionSpawningEnabled: false}}}
  Arrival:
    Action_Misc_ActivateGameObject: {Target: "@NewGameRoot/Kessel/Wave", Active: true}
)";

}  // namespace

class ActivateGameObjectTest : public BootedTest {};

TEST_F(ActivateGameObjectTest, AShipSwitchedOnByATriggerFliesAndFights) {
    StartScene(ReinforcementScene);
    SkipIntro();
    Ref<Unit> found;
    // The ship is still switched off here, so the search has to take in inactive objects.
    for (const Ref<Unit>& unit : Scenes::FindComponents<Unit>(Inactive::Include))
        if (unit->GetObject().GetName() == "Wave") found = unit;
    ASSERT_TRUE(found);
    Unit& wave = *found;
    // The scene holds a single action of this type, on Arrival, so it can be found without a name.
    Scenes::FindComponent<Action_Misc_ActivateGameObject>()->Execute();
    ASSERT_TRUE(wave.GetObject().IsActive());
    // An active object is not enough: the ship must count as intact and have its pilot aboard,
    // whose object is a child of the ship and was switched off along with it.
    EXPECT_TRUE(wave.IsValidAndNotDestroyed());
    EXPECT_TRUE(UnitExtensions::GetPilot(wave));
    const Ref<NpcPilot> pilot = wave.GetComponents()->GetPilotNpc();
    ASSERT_TRUE(pilot);

    // Taken before time moves on, as the distance flown is measured from here.
    const Vector3 start = wave.GetObject().GetPosition();
    FastForward(20);
    EXPECT_GT(Distance(wave.GetObject().GetPosition(), start), 50.f);
    // The raiders' setup lists one attitude, hostile towards the player's faction, so the player's
    // ship is the target to expect.
    EXPECT_EQ(pilot->GetCombatTarget(), Engine().GetPlayerUnit());
}
