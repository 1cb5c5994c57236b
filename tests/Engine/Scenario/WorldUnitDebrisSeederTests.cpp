/*
 * Checks how new games are seeded with wrecked ships: a seeder under the world object leaves a
 * wreck and a cargo container in some lawless sectors and no wreck in secure ones. The main test
 * runs NewGame over many sectors and inspects what they received, while another calls
 * CreateShipDebris directly with no ship class to choose from. The last two cover a seeder with no
 * world above it and a custom scenario world that refuses a new game.
 */
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Scenario/CustomScenarioWorld.h"
#include "Engine/Scenario/WorldUnitDebrisSeeder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitDebris.h"
#include "Platform/Content/Content.h"
#include "Support/GameTest.h"

class WorldUnitDebrisSeederTest : public GameTest {
protected:
    // Places the seeder under the world's object, the parent it insists on, and gives it a single
    // ship class to choose from. It has to be added before NewGame is called, as that is when it
    // acts.
    Ref<WorldUnitDebrisSeeder> AddSeeder() {
        const Ref<WorldUnitDebrisSeeder> seeder = NewSceneObject<WorldUnitDebrisSeeder>(CurrentWorld().GetObject());
        seeder->NewGameShipDebrisClasses = {Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA")};
        return seeder;
    }
    static std::vector<Ref<Unit>> UnitsWith(const Sector& sector, bool debris) {
        return sector.GetUnitsByType(debris ? UnitType::Debris : UnitType::Cargo);
    }
};

TEST_F(WorldUnitDebrisSeederTest, LawlessSectorsGetAboutOneWreckInTenAndSafeOnesNone) {
    std::vector<Ref<Sector>> lawless, safe;
    for (int i = 0; i < 60; ++i) {
        Sector& a = AddSector("Lawless");
        a.SecurityLevel = 0;
        lawless.push_back(a);
        Sector& b = AddSector("Safe");
        b.SecurityLevel = 1;
        safe.push_back(b);
    }
    AddSeeder();
    CurrentWorld().NewGame(CurrentWorld());
    CurrentWorld().NewGame(CurrentWorld());  // a seeder acts once
    StepFrames();

    int wrecks = 0;
    for (const Ref<Sector>& sector : lawless) {
        const auto sectorWrecks = UnitsWith(*sector, true);
        const auto containers = UnitsWith(*sector, false);
        // Wreck and container come as a pair, one pair at most per sector even after two NewGame
        // calls. These two checks also make the [0] lookups below valid.
        ASSERT_EQ(sectorWrecks.size(), containers.size());
        ASSERT_LE(sectorWrecks.size(), 1u);
        if (sectorWrecks.empty()) continue;
        ++wrecks;
        EXPECT_FALSE(sectorWrecks[0]->GetComponent<UnitDebris>()->Expires);
        const Ref<Cargo> cargo = containers[0]->GetComponent<Cargo>();
        EXPECT_FALSE(cargo->Expires);
        EXPECT_GE(cargo->Quantity, 1);
        EXPECT_LE(cargo->Quantity, 9);
        EXPECT_TRUE(cargo->GetCargoClass()->IsTraded);
        EXPECT_FALSE(cargo->GetCargoClass()->IsReserved);
        EXPECT_NEAR(Distance(sectorWrecks[0]->GetSectorPosition(), containers[0]->GetSectorPosition()), 30, 1);
        const float fromCentre = Length(sectorWrecks[0]->GetSectorPosition());
        // Wrecks lie out beyond the gates: with a gate distance of 1000, one must be more than 1.2
        // * 1000 - 25 = 1175 from the centre.
        EXPECT_GT(fromCentre, 1.2f * sector->GetActualGateDistance() - 25);
    }
    // Placement is by chance, so the bounds are wide. At one in ten, 60 lawless sectors give about
    // 6 wrecks, and none at all would come up in roughly 0.2 percent of runs.
    EXPECT_GE(wrecks, 1);
    EXPECT_LE(wrecks, 15);
    for (const Ref<Sector>& sector : safe) EXPECT_TRUE(UnitsWith(*sector, true).empty());
}

TEST_F(WorldUnitDebrisSeederTest, WithoutWreckClassesNothingIsPlaced) {
    Sector& sector = AddSector("Lawless");
    const Ref<WorldUnitDebrisSeeder> seeder = AddSeeder();
    seeder->NewGameShipDebrisClasses.clear();
    seeder->CreateShipDebris(sector);
    StepFrames();
    EXPECT_TRUE(UnitsWith(sector, true).empty());
    // The container must be missing too: without a wreck, no cargo is left on its own.
    EXPECT_TRUE(UnitsWith(sector, false).empty());
}

TEST_F(WorldUnitDebrisSeederTest, ASeederOutsideAWorldLogsItsErrorAndStaysIdle) {
    ExpectedError error("WorldUnitDebrisSeeder expects parent world object");
    NewSceneObject<WorldUnitDebrisSeeder>();
}

class CustomScenarioWorldTest : public BootedTest {};

TEST_F(CustomScenarioWorldTest, ANewGameIsRefused) {
    ExpectedError error("Not supported");
    // The new game is turned down while the scene starts, so the error has to be expected before
    // this call. The world object still exists afterwards and carries the refusal in LoadFailed.
    StartScene("from: Scenes/_World\nCustomScenarioWorld: {replaces: WorldBase}");
    EXPECT_TRUE(CurrentWorld().LoadFailed);
}
