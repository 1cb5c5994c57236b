#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Support/FactionTest.h"
#include "Testing/CargoCountRecorder.h"
#include "Testing/DamageTestHelper.h"
#include "Testing/FactionControl/FactionControlUtil.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "Testing/MovePlayer/MoveUtils.h"
#include "Testing/Spawning/SpawnUtils.h"
#include "Testing/TestHelper.h"
#include "Testing/UnitMassUtils.h"
#include "UI/Screens/Hud/HudScreen.h"

using TestTools = FactionTest;

TEST_F(TestTools, MassStaysWithinItsBounds) {
    Unit& ship = AddShip("HaulerA", home);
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

    ship.GetDestructable()->SetHealthNormalized(0.5f);
    DamageTestHelper::DamageUnitHullSeverely(ship);
    DamageTestHelper::DamageUnitShieldSeverely(ship);
    DamageTestHelper::DamageUnitComponentsSeverely(ship);
    EXPECT_NEAR(ship.GetDestructable()->GetHealthNormalized(), 0.05f, 1e-5f);
    EXPECT_NEAR(shield.GetShieldPoints(0), capacity * 0.1f, 1e-3f);
    for (const Ref<ComponentBase>& component : ship.GetComponents()->GetUnitComponents())
        EXPECT_LE(component->GetHealthNormalized(), 0.1f + 1e-5f);

    RepairHelper::RestoreFully(ship);
    EXPECT_FLOAT_EQ(ship.GetDestructable()->GetHealthNormalized(), 1);
    EXPECT_TRUE(shield.IsFullyCharged());
    for (const Ref<ComponentBase>& component : ship.GetComponents()->GetUnitComponents())
        EXPECT_FLOAT_EQ(component->GetHealthNormalized(), 1);
}

TEST_F(TestTools, SwitchingFactionHandsItToThePlayer) {
    Unit& own = AddPlayerShip();
    Faction& target = AddAIFaction(FactionType::Trader);
    Fleet& fleet = AddAIFleet(target, {"HaulerA"}, home, FactionStrategy::Trade);
    const Ref<Faction> old = own.GetFaction();

    FleetOrder& queued = *fleet.OrderQueue.emplace_back(fleet.GetObject().AddComponent<FleetOrder>());
    queued.SetCompletionMode(FleetOrderCompletionMode::Repeat);
    queued.MaxDuration = 600;

    FactionControlUtil::SwitchLocalPlayerFactionToAndAutomateExisting(target);
    EXPECT_EQ(Engine().GetLocalFaction(), target);
    EXPECT_EQ(target.factionType, FactionType::Player);
    EXPECT_FALSE(target.GetFactionAI());
    EXPECT_FLOAT_EQ(target.Greed, 0.5f);
    EXPECT_TRUE(target.TradeIllegalGoods);
    EXPECT_EQ(target.GetLeaderPerson(), Engine().GetLocalPerson());
    EXPECT_EQ(queued.GetCompletionMode(), FleetOrderCompletionMode::Destroy);
    EXPECT_FALSE(queued.AllowTimeout);
    EXPECT_EQ(queued.MaxDuration, 0);
    EXPECT_EQ(own.GetFaction(), target);  // the ship the player flies goes along

    ASSERT_TRUE(old);
    EXPECT_EQ(old->factionType, FactionType::Generic);
    EXPECT_TRUE(old->GetFactionAI());
}

TEST_F(TestTools, LeavingGivesAFreshFaction) {
    Unit& own = AddPlayerShip();
    const Ref<Faction> before = own.GetFaction();
    Ref<Faction> oldFaction, newFaction;
    FactionControlUtil::LeaveCurrentPlayerFactionAndAutomate(oldFaction, newFaction);
    ASSERT_TRUE(newFaction);
    EXPECT_EQ(oldFaction, before);
    EXPECT_NE(newFaction, before);
    EXPECT_GE(newFaction->UniqueId, 0);
    EXPECT_EQ(newFaction->GetCredits(), 30000);
    EXPECT_EQ(Engine().GetLocalFaction(), newFaction);
    EXPECT_EQ(own.GetFaction(), newFaction);
    EXPECT_EQ(before->factionType, FactionType::Generic);
}

TEST_F(TestTools, WhatMayMoveWhere) {
    Sector& away = AddSector("Away");
    Connect(home, away);
    Unit& ship = AddShip("HaulerA", home);
    Unit& hq = AddStation("SectorHQ", home);
    Unit& refinery = AddStation("Refinery", home, {}, {2000, 0, 0});
    std::string reason;
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(ship, away, reason));
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(refinery, away, reason));
    EXPECT_TRUE(MoveUtils::CanMoveUnitToSector(hq, home, reason));
    EXPECT_FALSE(MoveUtils::CanMoveUnitToSector(hq, away, reason));
    EXPECT_EQ(reason, "It is not possible to move the unit into a different sector");
    EXPECT_FALSE(MoveUtils::CanMoveUnitToSector({}, away, reason));
    EXPECT_EQ(reason, "Target unit is invalid");
}

TEST_F(TestTools, NearestStationPrefersOneThatCanBeReached) {
    Sector& island = AddSector("Island");  // joined to nothing
    Sector& near = AddSector("Near");
    Connect(home, near);
    Unit& stranded = AddStation("Refinery", island);
    Unit& reachable = AddStation("Refinery", near, {}, {300, 0, 300});
    Unit& own = AddPlayerShip();
    (void)stranded;

    MovePlayerTestUtils::MoveToNearestStationOfPurpose(StationPurpose::Refinery);
    EXPECT_EQ(own.GetSector(), near);
    EXPECT_NEAR(Distance(own.GetSectorPosition(), reachable.GetSectorPosition()), 0, 1);
}

TEST_F(TestTools, MovingWithinTheSectorKeepsScreensAndStopsTheShip) {
    Unit& own = AddPlayerShip();
    MovePlayerTestUtils::MoveLocalUnitToSectorPosition(home, {500, 0, 700});
    EXPECT_EQ(own.GetSector(), home);
    EXPECT_EQ(Engine().GetActiveSector(), home);
    EXPECT_NEAR(Distance(own.GetSectorPosition(), Vector3{500, 0, 700}), 0, 0.01f);

    Sector& away = AddSector("Away");
    MovePlayerTestUtils::MoveLocalUnitToSectorPosition(away, {100, 0, 100});
    EXPECT_EQ(own.GetSector(), away);
    EXPECT_EQ(Engine().GetActiveSector(), away);
}

TEST_F(TestTools, ARowFromASetStandsAlongX) {
    Faction& faction = AddFaction();
    const std::vector<Ref<Unit>> templates = {UnitClassNamed("Ships/HaulerA").UnitPrefab};
    const std::vector<Ref<Unit>> row = SpawnUtils::SpawnUnitsFromSet(faction, home, {100, 50, 200}, templates, 3);
    ASSERT_EQ(row.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->GetFaction(), faction);
        EXPECT_NEAR(Distance(row[i]->GetSectorPosition(), Vector3{100.0f + 100 * i, 0, 200}), 0, 0.01f);
    }
    EXPECT_TRUE(SpawnUtils::SpawnUnitsFromSet(faction, home, {}, templates, 0).empty());
    EXPECT_TRUE(SpawnUtils::SpawnUnitsFromSet(faction, home, {}, {}, 4).empty());
}

TEST_F(TestTools, SpawnedFleetIsPiloted) {
    Faction& faction = AddFaction();
    SpawnUtils::SpawnFleetWithSmallUnits(faction, home, {0, 0, 0}, 8);
    ASSERT_EQ(faction.GetFleets().size(), 1u);
    EXPECT_EQ(faction.GetFleets()[0]->GetShips().size(), 8u);
}

TEST_F(TestTools, SetCreditsNeverGoesBelowZero) {
    AddPlayerShip();
    Faction& player = *Engine().GetLocalFaction();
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
    player.SetAsHostileToTwoWay(enemy);
    Unit& foe = AddShip("HaulerA", home, enemy, {800, 0, 0});
    Unit& bystander = AddShip("HaulerA", home, neutral, {-800, 0, 0});
    TestHelper::KillActiveSectorHostiles(player, player);
    EXPECT_TRUE(foe.GetDestructable()->IsDestroyed());
    EXPECT_FALSE(bystander.GetDestructable()->IsDestroyed());
}

TEST_F(TestTools, EveryHordeCallMakesItsOwnBanditsHostileToAll) {
    const size_t factionsBefore = Engine().GetFactions().size();
    const int first = SpawnUtils::SpawnBanditHordesAtSectorPosition(home, {0, 0, 0}, 1, 1);
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 14);
    EXPECT_EQ(SpawnUtils::SpawnBanditHordesAtSectorPosition(home, {0, 0, 3000}, 0, 0), 0);
    ASSERT_EQ(Engine().GetFactions().size(), factionsBefore + 2);
    const Ref<Faction> bandits = Engine().GetFactions()[factionsBefore];
    EXPECT_EQ(bandits->factionType, FactionType::Bandit);
    EXPECT_TRUE(bandits->AISettings->HostileWithAll);
    EXPECT_EQ(bandits->GetFleets().size(), 2u);
    EXPECT_EQ(SpawnUtils::GetOrCreateHostileWithAllBanditFaction()->factionType, FactionType::Bandit);
}

TEST_F(TestTools, CargoCountsHaveALineForEveryTradedClass) {
    Unit& hauler = AddShip("HaulerA", home);
    CargoClass& iron = CargoClassNamed("IronOre");
    hauler.GetCargoBayComponent()->RemoveAllCargo();
    hauler.GetCargoBayComponent()->AddToCargo(iron, 17, true);
    const Ref<SceneObject> object = SceneObject::Create("Recorder");
    const std::string records = object->AddComponent<CargoCountRecorder>()->WriteCargoCounts();
    size_t traded = 0;
    for (const Ref<CargoClass>& cargoClass : Engine().GetCargoClasses())
        traded += cargoClass->IsTraded && !cargoClass->IsReserved;
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(records, '\n')), traded);
    EXPECT_NE(records.find(",Iron Ore,17\n"), std::string::npos) << records;
}

TEST_F(TestTools, EveryShipCountsOnlyTheShipsThatTheSectorsCapLetIn) {
    AddPlayerShip();
    for (int i = static_cast<int>(home.GetUnitsByType(UnitType::Ship).size()); i < 597; ++i)
        AddShip("ShuttleA", home, {}, {static_cast<float>(i % 40) * 60, 0, 3000.0f + static_cast<float>(i / 40) * 60});
    const size_t before = home.GetUnitsByType(UnitType::Ship).size();
    const int reported = SpawnUtils::SpawnEveryShip();
    EXPECT_EQ(reported, static_cast<int>(home.GetUnitsByType(UnitType::Ship).size() - before));
    EXPECT_LT(reported, 5);
}

// The god mode's diplomacy buttons leave the player's own faction alone when one of its ships is the target.
TEST_F(TestTools, DiplomacyWithTheTargetsFactionSkipsOnesOwn) {
    AddPlayerShip("HornetA");
    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {300, 0, 0});
    StepFrames();
    Engine().GetHud()->SetCurrentTarget(wingman);
    TestHelper::DeclareWarWithTargetUnitTwoWay();
    TestHelper::SetWorstOpinionWithCurrentTarget();
    TestHelper::MakeCurrentTargetFactionFriendlyOpinion();
    EXPECT_FALSE(PlayerFaction().IsHostileTo(PlayerFaction()));
}
