/*
 * Follows random events from the timer that schedules them to the units, messages and discoveries
 * they leave behind. The fixture starts with a single sector, the active one, so events that avoid
 * it have nowhere to go until a test adds another. Tests call Generate, which also tells the
 * player, or GenerateSilent, and step frames before they count units. The last two tests cover the
 * seeding of a new game and the saving of the timer.
 */
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/UniverseEvents/RandomUniverseEvent.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Platform/Content/Content.h"
#include "Support/GameTest.h"

namespace {

class RandomUniverseEventsTest : public GameTest {
protected:
    RandomUniverseEventsTest() {
        home = AddSector("Home");
        AddPlayer(AddShip("HornetA", *home, PlayerFaction()));
    }
    RandomUniverseEventsController& Controller() { return *Engine().RandomEventsController; }
    static Ref<UnitClass> ShipClass(const std::string& name) {
        return Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/" + name);
    }
    template <class Event>
    Ref<Event> AddEvent() {
        return NewSceneObject<Event>(CurrentWorld().GetObject());
    }
    static int CountOf(const Sector& sector, UnitType type) {
        return static_cast<int>(sector.GetUnitsByType(type).size());
    }

    Ref<Sector> home;
};

TEST_F(RandomUniverseEventsTest, EventsComeEverySixToTwelveMinutesOnlyWhilePlaying) {
    RandomUniverseEventsController& controller = Controller();
    EXPECT_FALSE(controller.GetObject().IsActive());  // until a scenario switches them on
    controller.GetObject().SetActive(true);
    // Zero is already due, so a value still at zero after three frames shows that the Intro state
    // holds the timer back, not that its time has yet to come.
    controller.NextEventTime = 0;
    CurrentWorld().SetObjectiveState(ScenarioState::Intro);
    StepFrames(3);
    EXPECT_EQ(controller.NextEventTime, 0);

    CurrentWorld().SetObjectiveState(ScenarioState::Playing);
    // Each pass begins with an event due and expects the next one 360 to 720 s ahead. The lower
    // bound gives one second of slack for time that passes between the draw and the reading of the
    // clock. Setting the clock 0.01 s past the drawn time makes the following pass due at once,
    // without stepping through minutes of play.
    for (int event = 0; event < 5; ++event) {
        const double before = controller.NextEventTime;
        StepFrames(2);
        const double now = Engine().ScenarioElapsedTime;
        EXPECT_GE(controller.NextEventTime, now + 360 - 1);
        EXPECT_LE(controller.NextEventTime, now + 720);
        EXPECT_GT(controller.NextEventTime, before);
        Engine().ChangeScenarioElapsedTime(controller.NextEventTime + 0.01);
    }
}

TEST_F(RandomUniverseEventsTest, JettisonedCargoIsWorthItsDrawnValueAndNeverInTheActiveSector) {
    CargoClass priced, free;
    priced.BasePrice = 300;
    free.BasePrice = 0;
    // The quantity is the value divided by the price, rounded up: 1000 / 300 is 3.33 and gives 4,
    // while 900 / 300 gives exactly 3. A price of zero cannot be divided by and yields a single
    // item.
    EXPECT_EQ(NewCargoEvent::GetQuantity(priced, 1000), 4);
    EXPECT_EQ(NewCargoEvent::GetQuantity(priced, 900), 3);
    EXPECT_EQ(NewCargoEvent::GetQuantity(free, 1000), 1);

    const Ref<NewCargoEvent> cargo = AddEvent<NewCargoEvent>();
    cargo->Generate(false);
    StepFrames();
    EXPECT_EQ(CountOf(*home, UnitType::Cargo), 0);  // the only sector is the active one
    EXPECT_TRUE(Engine().GetLocalPlayer()->GetMessages().empty());

    Sector& away = AddSector("Away");
    cargo->Generate(false);
    StepFrames();
    ASSERT_EQ(CountOf(away, UnitType::Cargo), 1);
    const Ref<Cargo> container = away.GetUnitsByType(UnitType::Cargo).front()->GetComponent<Cargo>();
    const Ref<CargoClass> cargoClass = container->GetCargoClass();
    EXPECT_FALSE(cargoClass->IsReserved);
    EXPECT_FALSE(cargoClass->IsDeployable);
    EXPECT_TRUE(cargoClass->IsTraded || cargoClass->IsEquipment);
    // These bounds fit a drawn value from 500 to 5000 with the quantity rounded up: the whole load
    // reaches the draw, and one item fewer falls short of it. At a price of 300 and a draw of
    // 1000, 4 items are worth 1200 and 3 only 900. Free cargo has no such relation and is left
    // out. The products are taken in 64 bits so that a large load cannot overflow.
    if (cargoClass->BasePrice >= 1) {
        EXPECT_GE(std::int64_t{container->Quantity} * cargoClass->BasePrice, 500);
        EXPECT_LT(std::int64_t{container->Quantity - 1} * cargoClass->BasePrice, 5000);
    }
    EXPECT_TRUE(container->Expires);
    // The container has to lie beyond the gates, at 1.2 times their distance from the sector's
    // origin, with 25 units of tolerance.
    EXPECT_GT(Length(container->GetUnit()->GetSectorPosition()), 1.2f * away.GetActualGateDistance() - 25);
    const auto& messages = Engine().GetLocalPlayer()->GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->FromText, "# Unknown #");
    EXPECT_EQ(messages[0]->SubjectText, " in the Away sector");
    EXPECT_EQ(messages[0]->MessageText, "Jettisoned Cargo");
    EXPECT_EQ(messages[0]->SubjectUnit, container->GetUnit());

    cargo->GenerateSilent();
    StepFrames();
    EXPECT_EQ(CountOf(away, UnitType::Cargo), 2);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RandomUniverseEventsTest, ADerelictIsBatteredOwnerlessAndCheapOnesAreCommoner) {
    const Ref<NewDerilectShip> derelict = AddEvent<NewDerilectShip>();
    derelict->PossibleUnitClasses = {ShipClass("HornetA"), ShipClass("HaulerA")};
    derelict->Generate(false);
    StepFrames();
    EXPECT_EQ(CountOf(*home, UnitType::Ship), 1);  // the player's own: the active sector gets none
    // The weights can be read although no ship could be placed. The dearest class weighs (1 - 1 /
    // 1.5)^2, about 0.11, and one at half its cost (1 - 0.5 / 1.5)^2, about 0.44, so it comes up
    // four times as often. The factor 1.5 keeps the dearest class above zero and therefore still
    // possible.
    ASSERT_EQ(derelict->GetWeightedClasses().size(), 2u);
    const float maxCost = static_cast<float>(std::max(ShipClass("HornetA")->SaleCost, ShipClass("HaulerA")->SaleCost));
    for (const NewDerilectShipItem& item : derelict->GetWeightedClasses())
        EXPECT_NEAR(item.Weight, std::pow(1 - item.unitClass->SaleCost / (1.5f * maxCost), 2.f), 1e-5);

    Sector& away = AddSector("Away");
    for (int i = 0; i < 6; ++i) derelict->GenerateSilent();
    StepFrames();
    ASSERT_EQ(CountOf(away, UnitType::Ship), 6);
    for (const Ref<Unit>& ship : away.GetUnitsByType(UnitType::Ship)) {
        EXPECT_FALSE(ship->GetFaction());
        EXPECT_FALSE(ship->GetComponents()->GetPilotPerson());
        const float hull = ship->GetDestructable()->GetHealthNormalized();
        EXPECT_GE(hull, 0.1f - 1e-4f);
        EXPECT_LE(hull, 0.3f + 1e-4f);
        // A ship without a shield component is passed over; with one, each facing may hold at most
        // a quarter of its charge.
        if (const Ref<ShieldComponent> shield = ship->GetComponents()->shieldComponent) {
            for (int facing = 0; facing < ShieldComponent::FacingCount; ++facing)
                EXPECT_LE(shield->GetShieldPointNormalized(facing), 0.25f + 1e-4f);
        }
    }
    // Six silent derelicts must leave the sector unknown to the player's faction. The announced
    // one reveals it within the call itself, so no frame is stepped in between.
    EXPECT_FALSE(PlayerFaction().Intel->IsSectorDiscovered(away));  // silent
    derelict->Generate(false);
    EXPECT_TRUE(PlayerFaction().Intel->IsSectorDiscovered(away));
}

TEST_F(RandomUniverseEventsTest, ANewGameSeedsEachEventItsDrawnNumberOfTimes) {
    AddSector("Away");
    const Ref<RandomUniverseEventsSeeder> seeder =
        NewSceneObject<RandomUniverseEventsSeeder>(CurrentWorld().GetObject());
    const Ref<NewCargoEvent> cargo = NewSceneObject<NewCargoEvent>(seeder->GetObject());
    cargo->MinSeedCount = 2;
    cargo->MaxSeedCount = 3;
    // This event keeps its default seed counts, which must produce no ship. It is given a class to
    // spawn so that an empty list cannot be the reason for the zero below.
    const Ref<NewDerilectShip> never = NewSceneObject<NewDerilectShip>(seeder->GetObject());
    never->PossibleUnitClasses = {ShipClass("HornetA")};
    CurrentWorld().NewGame(CurrentWorld());
    StepFrames();
    // Away was added after Home and is therefore the last sector in the list.
    const Sector& away = *Engine().GetSectors().back();
    EXPECT_GE(CountOf(away, UnitType::Cargo), 2);
    EXPECT_LE(CountOf(away, UnitType::Cargo), 3);
    EXPECT_EQ(CountOf(away, UnitType::Ship), 0);
    EXPECT_TRUE(Engine().GetLocalPlayer()->GetMessages().empty());
}

TEST_F(RandomUniverseEventsTest, TheTimerAndTheSwitchOutliveASave) {
    Controller().GetObject().SetActive(true);
    // Shortly after a start a fresh draw reaches only a little over 720, so this value can come
    // back only from the save. It is exact in binary, which allows the plain equality check at the
    // end.
    Controller().NextEventTime = 4321.5;
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    // Copied before Restart, because it is read from the world that is about to be replaced.
    const std::string path = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;

    Restart();
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = path;
    request->SaveVersion = SaveGameUtilities::LoadHeader(path)->SaveVersion;
    StartScenario(request);
    ASSERT_FALSE(EngineKVO::LoadFailed());
    EXPECT_TRUE(Controller().GetObject().IsActive());
    EXPECT_EQ(Controller().NextEventTime, 4321.5);
}

}  // namespace
