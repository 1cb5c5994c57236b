/*
 * Checks the helpers that tests and the god mode use to change a running game: mass, damage,
 * moves, credits, kills, cargo counts and diplomacy. Each test builds a small world, calls a
 * helper and reads the result back from the units or factions themselves. Several helpers take no
 * ship or faction and act on the local player or the current target, so their tests add the
 * player's ship first.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"
#include "Testing/CargoCountRecorder.h"
#include "Testing/DamageTestHelper.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "Testing/MovePlayer/MoveUtils.h"
#include "Testing/TestHelper.h"
#include "Testing/UnitMassUtils.h"
#include "UI/Screens/Hud/HudScreen.h"

using TestTools = FactionTest;

TEST_F(TestTools, MassStaysWithinItsBounds) {
    Unit& ship = AddShip("HaulerA", home);
    // Mass, multiplier and result. 0.06 x 0.75 is 0.045 and is raised to 0.05; 900 x 1.25 is 1125
    // and is cut to 1000; a ship already at 1000 stays there.
    const std::tuple<float, float, float> cases[] = {{0.06f, 0.75f, 0.05f}, {900, 1.25f, 1000}, {1000, 1.25f, 1000}};
    for (const auto& [mass, multiplier, expected] : cases) {
        ship.Mass = mass;
        UnitMassUtils::ChangeUnitMassWithMultiplier(ship, multiplier);
        EXPECT_FLOAT_EQ(ship.Mass, expected) << mass << " x " << multiplier;
    }
}

TEST_F(TestTools, DamageAndFullRestore) {
    Unit& ship = AddShip("HornetA", home);
    ShieldComponent& shield = *ship.GetComponents()->shieldComponent;
    const float capacity = shield.GetShieldPoints(0);  // it comes charged

    // Half health to begin with tells two rules apart: a tenth of what is left is the 0.05
    // expected below, a tenth of the full hull would be 0.1.
    ship.GetDestructable()->SetHealthNormalized(0.5f);
    DamageTestHelper::DamageUnitHullSeverely(ship);
    DamageTestHelper::DamageUnitShieldSeverely(ship);
    DamageTestHelper::DamageUnitComponentsSeverely(ship);
    EXPECT_NEAR(ship.GetDestructable()->GetHealthNormalized(), 0.05f, 1e-5f);
    EXPECT_NEAR(shield.GetShieldPoints(0), capacity * 0.1f, 1e-3f);
    // An upper bound, not an exact value: a component may end lower. The small addition allows for
    // rounding.
    for (const Ref<ComponentBase>& component : ship.GetComponents()->GetUnitComponents())
        EXPECT_LE(component->GetHealthNormalized(), 0.1f + 1e-5f);

    // One call has to undo all three kinds of damage: hull, shield and components.
    RepairHelper::RestoreFully(ship);
    EXPECT_FLOAT_EQ(ship.GetDestructable()->GetHealthNormalized(), 1);
    EXPECT_TRUE(shield.IsFullyCharged());
    for (const Ref<ComponentBase>& component : ship.GetComponents()->GetUnitComponents())
        EXPECT_FLOAT_EQ(component->GetHealthNormalized(), 1);
}

TEST_F(TestTools, WhatMayMoveWhere) {
    Sector& away = AddSector("Away");
    Connect(home, away);
    Unit& ship = AddShip("HaulerA", home);
    Unit& hq = AddStation("SectorHQ", home);
    Unit& refinery = AddStation("Refinery", home, {}, {2000, 0, 0});
    // Shared by the calls below, and so read straight after each refusal, before another call can
    // write to it.
    std::string reason;
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(ship, away, reason));
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(refinery, away, reason));
    // The headquarters is bound to its sector, not to its spot: the same sector is allowed,
    // another is refused.
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(hq, home, reason));
    EXPECT_FALSE(MoveUtils::CanMoveUnitToSector(hq, away, reason));
    EXPECT_EQ(reason, "It is not possible to move the unit into a different sector");
    // An empty reference must be refused with a reason of its own, not followed.
    EXPECT_FALSE(MoveUtils::CanMoveUnitToSector({}, away, reason));
    EXPECT_EQ(reason, "Target unit is invalid");
}

TEST_F(TestTools, NearestStationPrefersOneThatCanBeReached) {
    // Island and its refinery are created before Near and the other one, so a search that took the
    // first match and ignored the wormholes would end at the wrong station.
    Sector& island = AddSector("Island");  // joined to nothing
    Sector& near = AddSector("Near");
    Connect(home, near);
    Unit& stranded = AddStation("Refinery", island);
    Unit& reachable = AddStation("Refinery", near, {}, {300, 0, 300});
    Unit& own = AddPlayerShip();
    (void)stranded;

    MovePlayerTestUtils::MoveToNearestStationOfPurpose(StationPurpose::Refinery);
    EXPECT_EQ(own.GetSector(), near);
    // The ship need not stand exactly on the station's position; one unit of difference is
    // allowed.
    EXPECT_NEAR(Distance(own.GetSectorPosition(), reachable.GetSectorPosition()), 0, 1);
}

TEST_F(TestTools, MovingWithinTheSectorKeepsScreensAndStopsTheShip) {
    Unit& own = AddPlayerShip();
    MovePlayerTestUtils::MoveLocalUnitToSectorPosition(home, {500, 0, 700});
    EXPECT_EQ(own.GetSector(), home);
    EXPECT_EQ(Engine().GetActiveSector(), home);
    EXPECT_NEAR(Distance(own.GetSectorPosition(), Vector3{500, 0, 700}), 0, 0.01f);

    // The second move crosses into another sector, and the active sector must follow the player's
    // ship there. In the first move it had to stay the same.
    Sector& away = AddSector("Away");
    MovePlayerTestUtils::MoveLocalUnitToSectorPosition(away, {100, 0, 100});
    EXPECT_EQ(own.GetSector(), away);
    EXPECT_EQ(Engine().GetActiveSector(), away);
}

TEST_F(TestTools, SetCreditsNeverGoesBelowZero) {
    AddPlayerShip();
    Faction& player = *Engine().GetLocalFaction();
    // Starting from 1,000 gives the zero below a meaning: adding -50 would leave 950, and setting
    // it without a limit would leave -50.
    player.SetCredits(1000);
    TestHelper::SetCredits(-50);
    EXPECT_EQ(player.GetCredits(), 0);
    TestHelper::SetCredits(2500);
    EXPECT_EQ(player.GetCredits(), 2500);
}

TEST_F(TestTools, HostileSweepKillsOnlyEnemies) {
    AddPlayerShip();
    Faction& player = *Engine().GetLocalFaction();
    Faction& enemy = AddFaction();
    Faction& neutral = AddFaction();
    // Only this faction is made an enemy. The neutral one is created in the same way, and its ship
    // stands just as far from the centre on the other side, so the stance is what decides between
    // the two ships.
    player.SetAsHostileToTwoWay(enemy);
    Unit& foe = AddShip("HaulerA", home, enemy, {800, 0, 0});
    Unit& bystander = AddShip("HaulerA", home, neutral, {-800, 0, 0});
    TestHelper::KillActiveSectorHostiles(player, player);
    EXPECT_TRUE(foe.GetDestructable()->IsDestroyed());
    EXPECT_FALSE(bystander.GetDestructable()->IsDestroyed());
}

TEST_F(TestTools, CargoCountsHaveALineForEveryTradedClass) {
    Unit& hauler = AddShip("HaulerA", home);
    CargoClass& iron = CargoClassNamed("IronOre");
    // The hold is emptied first so that the 17 added next are the whole count of iron ore.
    hauler.GetCargoBayComponent()->RemoveAllCargo();
    hauler.GetCargoBayComponent()->AddToCargo(iron, 17, true);
    const Ref<SceneObject> object = SceneObject::Create("Recorder");
    const std::string records = object->AddComponent<CargoCountRecorder>()->WriteCargoCounts();
    size_t traded = 0;
    // The condition adds 1 for a class that is traded and not reserved. The text must hold as many
    // line ends as that, so it has no heading line, and classes of which there is no cargo have
    // their line too.
    for (const Ref<CargoClass>& cargoClass : Engine().GetCargoClasses())
        traded += cargoClass->IsTraded && !cargoClass->IsReserved;
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(records, '\n')), traded);
    // The commas and the line end pin the whole name and the whole figure: a count of 170 would
    // not match. The name here is the one shown, "Iron Ore", not the template's "IronOre".
    EXPECT_NE(records.find(",Iron Ore,17\n"), std::string::npos) << records;
}

// The god mode's diplomacy buttons leave the player's own faction alone when one of its ships is the target.
TEST_F(TestTools, DiplomacyWithTheTargetsFactionSkipsOnesOwn) {
    AddPlayerShip("HornetA");
    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {300, 0, 0});
    StepFrames();
    // The three helpers below take no argument and work on the HUD's current target, so it has to
    // be set before them. The wingman belongs to the player's faction, which makes that faction
    // both sides of each call.
    HudScreen::Instance()->SetCurrentTarget(wingman);
    TestHelper::DeclareWarWithTargetUnitTwoWay();
    TestHelper::SetWorstOpinionWithCurrentTarget();
    TestHelper::MakeCurrentTargetFactionFriendlyOpinion();
    EXPECT_FALSE(PlayerFaction().IsHostileTo(PlayerFaction()));
}
