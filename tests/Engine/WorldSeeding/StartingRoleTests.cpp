/*
 * Starts the sandbox once for each starting role and checks what the player is given. A
 * parameterised test covers what the roles have in common, namely a ship of the role's class,
 * owned by the player, and the chosen pilot name. A second suite starts chosen roles one after
 * another and checks their special set-up: stations, a bounty, a faction taken over or a tractor
 * beam. Both go through one helper with a fixed seed, so the role and any settings passed in are
 * what differ between starts.
 */
#include "Engine/Application/UnitClasses.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/UniverseWorld.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/SpawnPointSeeder.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Support/BootedTest.h"

namespace {

// Each entry is appended to the game type folder to form a template path, so it must match a
// template's name exactly. The entries also become the parameters of the suite below.
constexpr const char* Roles[] = {
    "Newcomer",           "Enforcer",    "Merchant", "Plunderer",      "Scavenger",           "MerchantFleetCaptain",
    "MiningFleetCaptain", "Miner",       "Citizen",  "VeteranFighter", "FleetCommander",      "RefineryOwner",
    "Interceptor",        "TheFugitive", "Empire",   "Bandits",        "PassengerTransporter"};

// The nearest station that a start can be placed beside: a defence platform guarding it may stand nearer.
Ref<Unit> NearestStation(const Unit& unit) {
    // Stays null when the sector has no station that allows a spawn, so callers must check it. The
    // first eligible station is taken without measuring, and on a tie the earlier one is kept.
    Ref<Unit> nearest;
    for (const Ref<Unit>& station : unit.GetSector()->GetUnitsByType(UnitType::Station)) {
        if (!SpawnPointSeeder::CanSpawnAtStation(*station)) continue;
        if (!nearest || Distance(station->GetSectorPosition(), unit.GetSectorPosition()) <
                            Distance(nearest->GetSectorPosition(), unit.GetSectorPosition()))
            nearest = station;
    }
    return nearest;
}

}  // namespace

class StartingRoleTest : public BootedTest, public testing::WithParamInterface<const char*> {
protected:
    void StartAs(const std::string& role, Ref<WorldSeedSettings> settings = {}) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = 12;
        // The role name selects the game type, which puts it in the start data along with the seed
        // and the pilot's name. The data must be complete before StartScenario takes it.
        request->GameTypeInfo = Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/" + role);
        request->PilotName = "Ada Quill";
        request->SeedSettings = settings;
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }
};

TEST_P(StartingRoleTest, EveryRoleStartsInItsOwnShip) {
    StartAs(GetParam());
    const Ref<Unit> ship = Engine().GetPlayerUnit();
    ASSERT_TRUE(ship);
    EXPECT_TRUE(ship->IsOwnedByPlayer());
    EXPECT_EQ(Engine().GetLocalPerson()->Name, "Ada Quill");
    const UniverseGameTypeInfo& role =
        *Content::Require<UniverseGameTypeInfo>(std::string("Prefabs/WorldData/GameTypes/") + GetParam());
    // The expected class is read from the role's own template, so a role can be given another ship
    // in content without a change here.
    EXPECT_EQ(ship->GetUnitClass(), role.PlayerSpawnUnit->unitClass);
}

INSTANTIATE_TEST_SUITE_P(AllRoles, StartingRoleTest, testing::ValuesIn(Roles));

// Plain tests need a suite name of their own, because googletest does not let TEST_F and TEST_P
// share one. They run without a parameter, so GetParam must not be called in them.
class StartingRoleSetUpTest : public StartingRoleTest {};

TEST_F(StartingRoleSetUpTest, TheRolesWithASetUpOfTheirOwnGetIt) {
    StartAs("Miner");
    const Ref<Unit> refinery = NearestStation(*Engine().GetPlayerUnit());
    ASSERT_TRUE(refinery);
    EXPECT_EQ(refinery->GetUnitClass()->stationPurpose, StationPurpose::Refinery);

    StartAs("RefineryOwner");
    const auto owned = Engine().GetLocalFaction()->GetUnitsByType(UnitType::Station);
    // Exactly one station is expected. It is asserted because the next line reads the front of the
    // list.
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.front()->GetUnitClass(), Game().unitClasses->Refinery);

    StartAs("TheFugitive");
    EXPECT_TRUE(Engine().HasPersonGotBounty(*Engine().GetLocalPerson()));

    // The player takes over a faction that was seeded, with its stations and territory.
    StartAs("Empire");
    EXPECT_TRUE(Engine().GetLocalFaction()->WasSeeded);
    EXPECT_GT(Engine().GetLocalFaction()->GetControlledSectorCount(), 0);
    EXPECT_EQ(Engine().GetPlayerUnit()->GetSector(), Engine().GetLocalFaction()->GetHomeSector());

    StartAs("Bandits");
    EXPECT_TRUE(Engine().GetLocalFaction()->WasSeeded);
    EXPECT_EQ(Engine().GetPlayerUnit()->GetFaction(), Engine().GetLocalFaction());

    // A scavenger's ship carries the universe's tractor beam, powered, and the role's units start from spawn points.
    StartAs("Scavenger");
    const Ref<UniverseWorld> universe = Engine().GetWorld().As<UniverseWorld>();
    // Both the world's type and its turret class are asserted, since a null turret class would
    // equal the contents of an empty bay and count as a beam.
    ASSERT_TRUE(universe && universe->ScavengerModeTractorTurretClass);
    bool hasBeam = false;
    // The result is carried through the loop, so a beam in the first bay is not lost when later
    // bays hold something else.
    for (const Ref<ComponentBay>& bay : Engine().GetPlayerUnit()->GetComponents()->GetBays())
        hasBeam = hasBeam ||
                  bay->GetInstalledComponentClass() == Ref<ComponentClass>(universe->ScavengerModeTractorTurretClass);
    EXPECT_TRUE(hasBeam);
    EXPECT_FALSE(Engine().GetPlayerUnit()->GetSector()->GetComponentsInChildren<UniverseWorldSpawnData>().empty());
}

// Without an empire to take over, the player stays in the faction they started in, and is told why.
TEST_F(StartingRoleSetUpTest, AnEmpireStartWithoutEmpiresKeepsThePlayersFaction) {
    const ExpectedError error("Could not find empire faction to take control of");
    // With the non-bandit factions switched off there is no empire to hand over, which forces the
    // fallback.
    const Ref<WorldSeedSettings> noEmpires =
        Content::DefineTemplate(
            "Test/Seed", "from: Prefabs/Settings/WorldSeed\nFactionSeederSettings: {SeedNonBanditFactions: false}")
            ->GetComponent<WorldSeedSettings>();
    StartAs("Empire", noEmpires);
    EXPECT_TRUE(Engine().GetPlayerUnit());
    // The two checks together tell the cases apart: a faction that was taken over would be marked
    // as seeded, as it is in the normal empire start.
    EXPECT_FALSE(Engine().GetLocalFaction()->WasSeeded);
    EXPECT_TRUE(Engine().GetLocalFaction()->IsPlayerFaction());
}
