/*
 * Exercises the job offers a station shows and the missions made from them, from generation to
 * pay, penalty or refusal. The courier jobs are reached as a player would reach them: the hauler
 * docks, frames pass and an offer is taken off the board. The ship delivery, destroy and recovery
 * tests instead fetch a generator from the manager and ask it for an offer directly. Where a job
 * is accepted, CreateMission turns the offer into a mission and the offer is then destroyed. A Ref
 * reads as empty once its object is gone, and several checks wait for that, so rewards, credits
 * and units needed afterwards are copied out beforehand.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Missions/Breakdown/BreakdownMission.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Missions/Courier/CourierMissionGenerator.h"
#include "Engine/Missions/Courier/CourierMissionSpec.h"
#include "Engine/Missions/DeliverShip/DeliverShipMission.h"
#include "Engine/Missions/DestroyGroup/DestroyUnitsMission.h"
#include "Engine/Missions/MissionManager.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Math/Scalar.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

// Two stations of different factions on good terms, in one sector, and the player's hauler docked at the first.
class JobBoard : public GameTest {
protected:
    // These references are initialised in the order they are declared, so the sector and the
    // factions have to stay above the stations and the ship that are built from them.
    Sector& home = AddSector("Home");
    Faction& giver = AddFaction(FactionType::None, "Givers");
    Faction& receiver = AddFaction(FactionType::None, "Receivers");
    // The stations lie 2900 apart along z, from 900 to -2000, and the hauler starts 300 from the
    // pickup. The recovery test computes its expected distance from the 900.
    Unit& pickup = AddStation("TradeStation", home, giver, {0, 0, 900});
    Unit& destination = AddStation("TradeStation", home, receiver, {0, 0, -2000});
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction(), {0, 0, 600});

    JobBoard() {
        // The giver's knowledge of the sector and the receiver's attitude towards the giver are
        // set up here, before any test lets a generator look for jobs.
        giver.Intel->DiscoverSector(home);
        receiver.GetOrCreateAttitude(giver);
        AddPlayer(hauler);
    }

    MissionManager& Manager() { return *Engine().missionManager; }
    std::vector<Ref<MissionSpec>> Board(const Unit& station) { return Engine().GetJobsAtUnit(station); }
    // Filters the board by component: a job counts as a courier job if its object carries a
    // CourierMissionSpec. The order of the board is kept, and the list is empty if there is no
    // such job.
    std::vector<Ref<CourierMissionSpec>> Couriers(const Unit& station) {
        std::vector<Ref<CourierMissionSpec>> couriers;
        for (const Ref<MissionSpec>& job : Board(station))
            if (const Ref<CourierMissionSpec> courier = job->GetObject().GetComponent<CourierMissionSpec>())
                couriers.push_back(courier);
        return couriers;
    }

    // Takes the first courier offer on the pickup station's board for the player's faction. The
    // result is empty if the board has no courier offer or if CreateMission yields nothing, so
    // callers assert it before using it.
    Ref<CourierMission> AcceptCourierJob() {
        for (const Ref<MissionSpec>& job : Board(pickup)) {
            const Ref<CourierMissionSpec> courier = job->GetObject().GetComponent<CourierMissionSpec>();
            if (!courier) continue;
            const Ref<Mission> mission = courier->CreateMission(PlayerFaction());
            // The mission has to be made first, since CreateMission is called on the offer. From
            // here on the mission must stand without the offer it came from.
            courier->SafeDestroy();
            return mission ? mission->GetObject().GetComponent<CourierMission>() : Ref<CourierMission>{};
        }
        return {};
    }
};

// Follows an offer through the three places that count it: the station's board, the giver's list
// of specs and the engine's job count. All three must agree when the board fills and again when
// one offer goes.
TEST_F(JobBoard, DockingFillsTheBoardAndAnOfferIsListedThreeTimesUntilItGoes) {
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const std::vector<Ref<MissionSpec>> offers = Board(pickup);
    ASSERT_GE(offers.size(), 5u);
    EXPECT_LE(offers.size(), 8u);
    // Equal sizes show that the giver, as owner of the station, holds as many specs as the board
    // lists, which the later counts rely on.
    EXPECT_EQ(giver.GetMissionSpecs().size(), offers.size());

    ASSERT_FALSE(Couriers(pickup).empty());
    // The list returned by Couriers is a temporary, but it holds handles and not the offers
    // themselves, so the reference stays good after the list is gone.
    MissionSpec& offer = *Couriers(pickup).front();
    EXPECT_EQ(offer.GetObject().GetParent(), pickup.GetObject());
    EXPECT_EQ(Engine().GetJobCount(), static_cast<int>(offers.size()));
    EXPECT_GT(offer.GetProfitCredits(), 300);
    EXPECT_EQ(offer.GetProfitCredits(), offer.GetRewardCredits());
    EXPECT_EQ(offer.CalculateMissionSpecTitle(), "Courier Needed");
    EXPECT_NE(offer.CalculateBrief().find("need to be delivered to"), std::string::npos);

    offer.SafeDestroy();
    // Destroying an offer twice must count once: with 6 offers, each of the three counts below has
    // to read 5 and not 4.
    offer.SafeDestroy();
    EXPECT_EQ(Board(pickup).size(), offers.size() - 1);
    EXPECT_EQ(giver.GetMissionSpecs().size(), offers.size() - 1);
    EXPECT_EQ(Engine().GetJobCount(), static_cast<int>(offers.size()) - 1);

    // A second docking keeps what is there, and an offer whose destination is gone is swept away.
    Manager().ReplenishUnitMissions(pickup);
    EXPECT_GE(Board(pickup).size(), offers.size() - 1);
    // Without a faction the destination no longer suits a courier job. It is the only other
    // station in this world, so the replenishing can't put a new courier offer in place of those
    // it removes.
    destination.SetFaction({});
    Manager().ReplenishUnitMissions(pickup);
    EXPECT_TRUE(Couriers(pickup).empty());
}

// Walks one courier job through its stages in order: accepted while docked at the pickup, loaded,
// carried to the destination, completed by hand and finally gone. What the mission offers the
// player, and where its waypoint points, changes with each stage.
TEST_F(JobBoard, ACourierJobIsPickedUpDeliveredAndPaid) {
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const Ref<CourierMission> mission = AcceptCourierJob();
    ASSERT_TRUE(mission);
    // Copied now because the pay is still compared with it after the mission has ended.
    const int reward = mission->MissionRewardCredits;
    EXPECT_GT(reward, 300);
    EXPECT_EQ(mission->DestinationUnit, destination);
    // A result of 0 from find means that the title begins with this text, not merely that it
    // contains it.
    EXPECT_EQ(mission->CalculateTitle().find("Courier - "), 0u);

    std::vector<MissionOption> options;
    // The hauler is still docked at the pickup with nothing loaded, so picking up the cargo is the
    // one thing on offer and completion is refused.
    mission->GetMissionOptions(options);
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].Title, "Pickup Cargo");
    EXPECT_EQ(mission->PickupObjective->Title, options[0].Title);  // the notice names it as the button does
    EXPECT_FALSE(mission->CanPlayerManualComplete());
    std::vector<PlayerWaypoint> waypoints;
    mission->AddWaypointsToList(waypoints);
    ASSERT_EQ(waypoints.size(), 1u);
    EXPECT_EQ(waypoints[0].TargetUnit, pickup);

    // An option carries the name of a method, and sending that name to the mission's object is
    // what carries out the choice. A true result means that the name found a receiver.
    ASSERT_TRUE(mission->GetObject().SendAction(options[0].MethodName));
    const CargoClass& cargo = *mission->CargoItem.cargoClass;
    EXPECT_TRUE(hauler.GetCargoBayComponent()->HasCargo(cargo, mission->CargoItem.Quantity));
    EXPECT_TRUE(mission->PickupObjective->IsComplete);
    // The list is emptied so that entry 0 is the waypoint given after the pickup and not the
    // earlier one to the pickup station.
    waypoints.clear();
    mission->AddWaypointsToList(waypoints);
    EXPECT_EQ(waypoints.at(0).TargetUnit, destination);

    ASSERT_TRUE(hauler.GetComponents()->UndockIfDocked());
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(destination));
    StepFrames();
    ASSERT_TRUE(mission->CanPlayerManualComplete());
    // Credits and opinion are read right before the completion, so that nothing which happened on
    // the way can account for the difference.
    const int creditsBefore = PlayerFaction().GetCredits();
    const float opinionBefore = giver.GetOpinion(PlayerFaction());
    mission->ManualComplete();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_TRUE(mission->GetCompletionSuccess());
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore + reward);
    EXPECT_GT(giver.GetOpinion(PlayerFaction()), opinionBefore);
    // The hand-over must take the cargo out of the hold as well as pay for it.
    EXPECT_FALSE(hauler.GetCargoBayComponent()->HasCargo(cargo));

    // Ending it again changes nothing more.
    mission->ForceFailed();
    EXPECT_TRUE(mission->GetCompletionSuccess());
    EXPECT_EQ(PlayerFaction().GetCredits(), creditsBefore + reward);
    // The finished mission can still be read up to this point. Once frames have passed, its object
    // is gone and the handle reads as empty.
    StepFrames();
    EXPECT_FALSE(mission);
}

// The destination is destroyed before anything is delivered, so the mission has to end by itself,
// charge the giver's opinion and stop being the player's active mission.
TEST_F(JobBoard, LosingTheDestinationAbortsTheJobWithThePenalty) {
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const Ref<CourierMission> mission = AcceptCourierJob();
    ASSERT_TRUE(mission);
    mission->MakeActiveMission();
    // The penalty for an abort is four times the change set here: 0.105 * 4 = 0.42, the drop
    // expected below.
    mission->CompletionOpinionChange = 0.105f;
    const float opinionBefore = giver.GetOpinion(PlayerFaction());

    destination.GetDestructable()->KillAnonymously();
    StepFrames(3);
    EXPECT_FALSE(mission);
    EXPECT_NEAR(giver.GetOpinion(PlayerFaction()), opinionBefore - 0.42f, 0.001f);
    EXPECT_FALSE(Engine().GetLocalPlayer()->GetActiveMission());
}

// The player controls the destination station itself, with the right cargo aboard it, and still
// may not complete the job.
TEST_F(JobBoard, TheHandOverNeedsAShipAtTheDestinationNotTheStationItself) {
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const Ref<CourierMission> mission = AcceptCourierJob();
    ASSERT_TRUE(mission);
    // The full quantity is put into the station's hold, so a refusal can't be blamed on missing
    // cargo.
    destination.GetCargoBayComponent()->AddToCargo(*mission->CargoItem.cargoClass, mission->CargoItem.Quantity, true);
    Engine().ChangePlayerUnit(destination);
    StepFrames();
    EXPECT_FALSE(mission->CanPlayerManualComplete());
}

// The load a courier job asks for is drawn at random, so the test compares mean volumes, first
// with the starting credits and then with five million.
TEST_F(JobBoard, CargoLoadsFollowThePlayersWealth) {
    CourierMissionGenerator& generator = *Manager()
                                              .GetGenerator(MissionManagerMissionType::Courier)
                                              ->GetObject()
                                              .GetComponent<CourierMissionGenerator>();
    CargoClass& crate = CargoClassNamed("Medipacks");
    const float volume = crate.Volume;
    // A class without volume has no computable quantity: the generator must report the error and
    // answer 0 instead of dividing by it.
    crate.Volume = 0;
    {
        // The expected error is confined to this block, so the same message from the draws further
        // down would not be covered by it.
        ExpectedError error("Cannot determine cargo quantity");
        EXPECT_EQ(generator.DetermineCargoQuantity(crate), 0);
    }
    // The volume belongs to the cargo class itself and not to a copy, so it has to be put back
    // before the means are taken; with 0 each load would count as nothing.
    crate.Volume = volume;

    // Averages the volume, not the number of crates, over 200 draws. The limits of 45 and 70 stand
    // well apart, which leaves room for the scatter of a random mean.
    auto meanLoad = [&] {
        float sum = 0;
        for (int i = 0; i < 200; ++i) sum += static_cast<float>(generator.DetermineCargoQuantity(crate)) * crate.Volume;
        return sum / 200;
    };
    const float poor = meanLoad();
    PlayerFaction().SetCredits(5'000'000);
    // The net worth is brought up to date after the credits change, so that the second mean is
    // drawn for the new wealth.
    PlayerFaction().UpdateNetWorth();
    const float rich = meanLoad();
    EXPECT_LT(poor, 45);  // power 3: mostly small
    EXPECT_GT(rich, 70);  // power 0.5: mostly large
}

// The job is redirected to a station in another sector, so the path must begin at the gate and end
// at that station.
TEST_F(JobBoard, TheJobsWaypointLeadsThroughTheGateToTheDestination) {
    Sector& afar = AddSector("Afar");
    Wormhole& gate = Connect(home, afar);
    Unit& farStation = AddStation("TradeStation", afar, receiver, {0, 0, 1500});
    // The player's faction is told of everything in both sectors before a path is wanted, so the
    // route does not hinge on exploration.
    PlayerFaction().Intel->DiscoverEverythingInSector(home);
    PlayerFaction().Intel->DiscoverEverythingInSector(afar);
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const Ref<CourierMission> mission = AcceptCourierJob();
    ASSERT_TRUE(mission);
    // The drawn destination is in the home sector and would need no gate, so it is replaced before
    // the mission becomes active and the cargo is loaded.
    mission->DestinationUnit = farStation;
    mission->MakeActiveMission();
    mission->MsgPickupCargo();
    // The path is not expected at once: the controller gets two and a half seconds to build it.
    StepSeconds(2.5f);

    const auto& paths = Engine().WaypointController->GetMissionPaths();
    ASSERT_EQ(paths.size(), 1u);
    const std::optional<WorldNavpoint> next = paths[0]->GetFirstWaypoint();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->TargetSectorObject, gate.GetUnit());
    EXPECT_EQ(paths[0]->GetWaypoints().back().TargetSectorObject, farStation);
}

// Completing this job pays two sums, the value of the ship handed over and the agreed reward, and
// takes the ship away from the player.
TEST_F(JobBoard, AShipDeliveryPaysTheShipsValueAndTheRewardOnHandOver) {
    PlayerFaction().SetCredits(3'000'000);
    PlayerFaction().UpdateNetWorth();
    DeliverShipMissionGenerator& generator = *Manager()
                                                  .GetGenerator(MissionManagerMissionType::DeliverShip)
                                                  ->GetObject()
                                                  .GetComponent<DeliverShipMissionGenerator>();
    const Ref<MissionSpec> made = generator.GenerateMissionSpec(pickup, giver, Engine());
    ASSERT_TRUE(made);
    DeliverShipMissionSpec& offer = *made->GetObject().GetComponent<DeliverShipMissionSpec>();
    offer.Init();
    UnitClass& wanted = *offer.unitClass;
    // Both questions are put while the offer exists: the second finds it, and the first turns down
    // the same class for the same destination.
    EXPECT_FALSE(DeliverShipMissionGenerator::CanDeliverUnitClassToDestination(wanted, pickup, *offer.DestinationUnit,
                                                                               wanted.SaleCost));
    EXPECT_TRUE(
        DeliverShipMissionGenerator::UnitHasExistingDeliverShipMissionSpec(pickup, wanted, *offer.DestinationUnit));
    offer.SetRewardCredits(offer.CalculateRewardCredits(0.5f));
    // Here the reward is 750 plus a tenth of the sale cost, rounded to a whole number: a ship that
    // costs 100,000 gives 750 + 10,000 = 10,750.
    EXPECT_EQ(offer.GetRewardCredits(), 750 + static_cast<int>(std::nearbyint(wanted.SaleCost * 0.05 * 2)));

    const Ref<DeliverShipMission> mission =
        offer.CreateMission(PlayerFaction())->GetObject().GetComponent<DeliverShipMission>();
    offer.SafeDestroy();
    EXPECT_EQ(mission->CalculateTitle(), "Deliver a " + wanted.GetClassAndSeriesName());
    EXPECT_FALSE(mission->CanPlayerManualComplete());

    // The ship is spawned from the wanted class's own prefab, given to the player and made the
    // player's unit before it docks, since the job has to recognise both the class and the owner.
    const Ref<Unit> bought =
        WorldHelper::SpawnUnitAndInstallComponents(*wanted.UnitPrefab, home, {0, 0, 500}, false, false);
    bought->SetFaction(PlayerFaction());
    Engine().ChangePlayerUnit(*bought);
    ASSERT_TRUE(bought->GetComponents()->TryDockInUnit(mission->Destination));
    StepFrames();
    ASSERT_TRUE(mission->CanPlayerManualComplete());
    // The revenue is computed from the ship itself, which is gone after the completion. The reward
    // and the station are copied for the same reason, because they are reached through the
    // mission.
    const int revenue = DeliverShipMission::CalculateShipRevenue(*bought);
    const int before = PlayerFaction().GetCredits();
    const int reward = mission->MissionRewardCredits;
    const Ref<Unit> destinationStation = mission->Destination;
    mission->ManualComplete();
    StepFrames();
    EXPECT_EQ(PlayerFaction().GetCredits(), before + revenue + reward);
    EXPECT_FALSE(bought);
    EXPECT_EQ(Engine().GetPlayerUnit(), destinationStation);  // left aboard the station
}

// The giver's enemy has a station in the same sector, which gives the generator a faction to aim
// at. Accepting the offer spawns the target ships, and their loss completes the job.
TEST_F(JobBoard, ADestroyJobSpawnsItsGroupAndPaysWhenTheGroupIsGone) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    AddStation("TradeStation", home, pirates, {3000, 0, 0});
    giver.SetAsHostileToTwoWay(pirates);
    DestroyShipsMissionGenerator& generator = *Manager()
                                                   .GetGenerator(MissionManagerMissionType::DestroyGroup)
                                                   ->GetObject()
                                                   .GetComponent<DestroyShipsMissionGenerator>();
    const Ref<MissionSpec> made = generator.GenerateMissionSpec(pickup, giver, Engine());
    ASSERT_TRUE(made);
    DestroyGroupMissionSpec& offer = *made->GetObject().GetComponent<DestroyGroupMissionSpec>();
    offer.Init();
    EXPECT_EQ(offer.TargetGroupParams.faction, pirates);
    EXPECT_LE(offer.TargetGroupParams.Ships.size(), 5u);
    // The reward is 500 plus 1900 for each point of combat rating, rounded up: a rating of 1.5
    // gives 500 + 2850 = 3350.
    EXPECT_EQ(offer.CalculateRewardCredits(0), CeilToInt(500 + offer.GetCombatRatingOfTargetShips() * 1900.0));
    offer.SetRewardCredits(offer.CalculateRewardCredits(0));

    const Ref<DestroyUnitsMission> mission =
        offer.CreateMission(PlayerFaction())->GetObject().GetComponent<DestroyUnitsMission>();
    offer.SafeDestroy();
    // Each ship planned in the offer must have become a real target unit, at most five of them.
    ASSERT_EQ(mission->TargetUnits.size(), offer.TargetGroupParams.Ships.size());
    // The group is kept out of its faction's own AI, so that its ships are not given other work
    // while the job runs.
    EXPECT_TRUE(mission->GetTargetGroup()->ExcludeFromFactionAI);
    EXPECT_EQ(mission->CalculateTitle(), "Destroy Pirates ships");

    const int before = PlayerFaction().GetCredits();
    const int reward = mission->MissionRewardCredits;
    // The ships are killed anonymously: the job pays because the group is gone, whoever destroyed
    // it.
    for (const Ref<Unit>& ship : mission->TargetUnits) ship->GetDestructable()->KillAnonymously();
    EXPECT_TRUE(StepUntil([&] { return !mission; }, 6));
    EXPECT_EQ(PlayerFaction().GetCredits(), before + reward);
}

// However wide the sector, a destroy job's group waits where the player may fly to it, near the sector's edge.
TEST_F(JobBoard, ADestroyJobsGroupWaitsInsideAWideSector) {
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
    AddStation("TradeStation", home, pirates, {3000, 0, 0});
    giver.SetAsHostileToTwoWay(pirates);
    // Widening the sector before the offers are made is the point of the test: a position scaled
    // with the sector could otherwise fall outside the bounds.
    home.GateDistanceMultiplier = 3;
    DestroyShipsMissionGenerator& generator = *Manager()
                                                   .GetGenerator(MissionManagerMissionType::DestroyGroup)
                                                   ->GetObject()
                                                   .GetComponent<DestroyShipsMissionGenerator>();
    // The position varies from offer to offer, so eight are tried, and each is destroyed before
    // the next is made.
    for (int offer = 0; offer < 8; ++offer) {
        const Ref<MissionSpec> made = generator.GenerateMissionSpec(pickup, giver, Engine());
        ASSERT_TRUE(made);
        const Vector3 position =
            made->GetObject().GetComponent<DestroyGroupMissionSpec>()->TargetGroupParams.TargetSectorPosition;
        EXPECT_TRUE(UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(position))
            << position.x << ", " << position.z;
        // One horizontal coordinate beyond 5000 is enough: (5200, 0, 100) passes, while (4900, 0,
        // 4900) does not, although it lies farther from the centre.
        EXPECT_GT(std::max(std::abs(position.x), std::abs(position.z)), 5000) << "drawn in only as far as the edge";
        made->SafeDestroy();
    }
}

// The player is the giver's only enemy here, and a job against the player can't be offered to the
// player, so the generator must return an empty handle.
TEST_F(JobBoard, AFactionAtWarOnlyWithThePlayerOffersNoDestroyJob) {
    giver.SetAsHostileToTwoWay(PlayerFaction());
    DestroyShipsMissionGenerator& generator = *Manager()
                                                   .GetGenerator(MissionManagerMissionType::DestroyGroup)
                                                   ->GetObject()
                                                   .GetComponent<DestroyShipsMissionGenerator>();
    EXPECT_FALSE(generator.GenerateMissionSpec(pickup, giver, Engine()));
}

// The recovery job has two objectives that complete in order: the player comes near the stranded
// ship, then the ship is brought back to the station. Moving the objects directly replaces the
// flying and towing.
TEST_F(JobBoard, ARecoveredShipIsReachedTowedBackAndRemoved) {
    AddShip("HaulerA", home, giver, {2000, 0, 0});
    AddShip("HaulerA", home, giver, {-2000, 0, 0});
    BreakdownMissionGenerator& generator = *Manager()
                                                .GetGenerator(MissionManagerMissionType::Breakdown)
                                                ->GetObject()
                                                .GetComponent<BreakdownMissionGenerator>();
    EXPECT_FALSE(generator.CanGenerateMission(pickup, giver));  // no AI to miss the ship
    // An offer comes out although CanGenerateMission has just said no, so GenerateMissionSpec does
    // not make that check itself; a caller that wants it has to ask first.
    const Ref<MissionSpec> made = generator.GenerateMissionSpec(pickup, giver, Engine());
    ASSERT_TRUE(made);
    BreakdownMissionSpec& offer = *made->GetObject().GetComponent<BreakdownMissionSpec>();
    offer.Init();
    offer.BreakdownDestinationSector = home;  // the draw may pick any sector in reach; this test wants its own
    offer.BreakdownDestinationSectorPosition = {0, 0, 3000};
    // The station is at z = 900 and the stranded ship at z = 3000, hence 2100.
    EXPECT_NEAR(offer.CalculateDistanceToBreakdownUnit(), 2100, 1);
    offer.SetRewardCredits(offer.CalculateRewardCredits(0));
    const Ref<BreakdownMission> mission =
        offer.CreateMission(PlayerFaction())->GetObject().GetComponent<BreakdownMission>();
    offer.SafeDestroy();
    // The ship is held by a handle of its own, because the mission is gone by the time its removal
    // is checked.
    const Ref<Unit> wreck = mission->BreakdownUnit;
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->GetNpcPilot());
    // The stranded ship belongs to the giver, so the giver's AI is told to leave it alone.
    EXPECT_TRUE(giver.AISettings->ExcludedUnitIds.contains(wreck->GetUniqueId()));

    // A spot 40 units from the ship is near enough to complete the first objective, while the
    // second must stay open.
    hauler.GetObject().SetPosition(wreck->GetObject().GetPosition() + Vector3{0, 0, -40});
    StepFrames(3);
    EXPECT_TRUE(mission->FlyToShipObjective->IsComplete);
    EXPECT_FALSE(mission->ReturnToBaseObjective->IsComplete);

    const int before = PlayerFaction().GetCredits();
    const int reward = mission->MissionRewardCredits;
    // The distance between the centres is both radii plus 100: with radii of 200 and 20 the ship
    // is put 320 from the station's centre, close by but not overlapping.
    wreck->GetObject().SetPosition(pickup.GetObject().GetPosition() +
                                   Vector3{0, 0, -pickup.Radius - wreck->Radius - 100});
    EXPECT_TRUE(StepUntil([&] { return !mission; }, 6));
    EXPECT_EQ(PlayerFaction().GetCredits(), before + reward);
    // The ship outlasts the mission briefly, so frames must pass before its handle is expected to
    // be empty.
    StepFrames();
    EXPECT_FALSE(wreck);
}

// The pickup is all or nothing: with too little room, nothing is loaded, the job stays open and
// the player gets a message box.
TEST_F(JobBoard, CargoThatDoesNotFitTheHoldIsLeftWithAWarning) {
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    const Ref<CourierMission> mission = AcceptCourierJob();
    ASSERT_TRUE(mission);
    CargoBayComponent& hold = *hauler.GetCargoBayComponent();
    CargoClass& load = *mission->CargoItem.cargoClass;
    // Leaves room for one unit less than the job needs: with space for 50 and a load of 20, it
    // adds 31 and leaves 19.
    hold.AddToCargo(load, hold.GetFreeSpaceFor(load) - mission->CargoItem.Quantity + 1, false);
    // The hold already contains this very cargo, so the count before the attempt is what shows
    // that no part of the load slipped in.
    const int held = hold.GetCountOf(load);
    mission->MsgPickupCargo();
    const Ref<MessageBoxScreen> box = UIController::Instance()->GetMessageBoxScreen();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsCurrentScreen());
    EXPECT_EQ(box->GetText(), "Insufficient cargo space");
    EXPECT_FALSE(mission->HasPlayerPickedUpCargo());
    EXPECT_EQ(hold.GetCountOf(load), held);
}
