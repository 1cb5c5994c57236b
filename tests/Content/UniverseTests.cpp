// The prepared universe: its map, its empires, and every starting role in it.

#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Support/BootedTest.h"

namespace {

// Each entry is the last part of a content path that StartAs builds, so it must match a game type
// under Prefabs/WorldData/GameTypes exactly.
constexpr const char* Roles[] = {
    "Newcomer",           "Enforcer",    "Merchant", "Plunderer",      "Scavenger",           "MerchantFleetCaptain",
    "MiningFleetCaptain", "Miner",       "Citizen",  "VeteranFighter", "FleetCommander",      "RefineryOwner",
    "Interceptor",        "TheFugitive", "Empire",   "Bandits",        "PassengerTransporter"};

}  // namespace

// The TEST_F tests here pick their own role, and only the TEST_P test may call GetParam.
class PreparedUniverse : public BootedTest, public testing::WithParamInterface<const char*> {
protected:
    // The fixed default seed gives each run the same request. The function must return void
    // because the ASSERT macros leave it with a bare return.
    void StartAs(const std::string& role, int seed = 5) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().GetScenarioInfoById(WorldBase::Scenario_Unchartered);
        ASSERT_TRUE(request->scenarioInfo);
        request->CustomSeed = seed;
        request->GameTypeInfo = Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/" + role);
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }
};

TEST_F(PreparedUniverse, FortyNamedSectorsAllReachableAndTheThreeEmpiresAtHome) {
    StartAs("Newcomer");
    const auto& sectors = Engine().GetSectors();
    // This has to stop the test on a wrong count, since the search below takes sectors.front(),
    // which an empty list does not have.
    ASSERT_EQ(sectors.size(), 40u);
    std::set<std::string> names;
    for (const Ref<Sector>& sector : sectors) {
        EXPECT_TRUE(names.insert(sector->Name).second) << sector->Name;
        EXPECT_FALSE(sector->Description.empty()) << sector->Name;
        for (const Ref<Unit>& gate : sector->GetUnitsByType(UnitType::Wormhole)) {
            const Ref<Wormhole> wormhole = gate->GetWormholeComponent();
            if (wormhole->IsUnstable) continue;  // the seeder adds these, leading anywhere
            ASSERT_TRUE(wormhole->TargetGate) << sector->Name;
            EXPECT_EQ(wormhole->TargetGate->TargetGate, wormhole) << sector->Name;  // every gate has its way back
            EXPECT_NE(wormhole->GetActualTargetSector(), sector) << sector->Name;
        }
    }
    // A search over the stable gates, starting from the first sector. A sector enters reached at
    // the moment it is queued, so gates that lead back, as each pair does, cannot queue it twice
    // and the loop ends.
    std::set<Ref<Sector>> reached = {sectors.front()};
    std::vector<Ref<Sector>> todo = {sectors.front()};
    while (!todo.empty()) {
        const Ref<Sector> sector = todo.back();
        todo.pop_back();
        // Unstable gates are left out, so a sector that only they lead to counts as cut off.
        for (const Ref<Unit>& gate : sector->GetUnitsByType(UnitType::Wormhole))
            if (const Ref<Sector> next = gate->GetWormholeComponent()->IsUnstable
                                             ? Ref<Sector>()
                                             : gate->GetWormholeComponent()->GetActualTargetSector();
                next && reached.insert(next).second)
                todo.push_back(next);
    }
    // With two of the forty sectors cut off this would compare 38 with 40.
    EXPECT_EQ(reached.size(), sectors.size());

    for (const auto& [id, capital] :
         {std::pair{1000, "Halcyon"}, std::pair{6000, "Dravik Prime"}, std::pair{9000, "Serra"}}) {
        const Ref<Faction> empire = Engine().GetFactionByid(id);
        ASSERT_TRUE(empire) << id;
        EXPECT_EQ(empire->factionType, FactionType::Empire) << id;
        ASSERT_TRUE(empire->GetHomeSector()) << id;
        EXPECT_EQ(empire->GetHomeSector()->Name, capital) << id;
        // Being named as home is not enough: the empire must also hold the sector.
        EXPECT_EQ(empire->GetHomeSector()->GetControllingFaction(), empire) << id;
    }
}

// The peaceful roles should have a minute to look around before anyone shoots.
TEST_F(PreparedUniverse, NewcomersAndMerchantsAreNotKilledInTheFirstMinute) {
    for (const char* role : {"Newcomer", "Merchant"}) {
        for (const int seed : {5, 6}) {
            StartAs(role, seed);
            SkipIntro();
            // Read after the intro is skipped, so the minute is measured from there. The later
            // comparison is exact, and hull that is still short by any amount at the end fails it.
            const float hull = Engine().GetPlayerUnit()->GetDestructable()->GetHealthNormalized();
            FastForward(60);
            // The player's unit is fetched afresh after the minute and checked for null before the
            // lines below use it.
            ASSERT_TRUE(Engine().GetPlayerUnit()) << role << " " << seed;
            EXPECT_FALSE(Engine().GetPlayerUnit()->IsDestroyed()) << role << " " << seed;
            EXPECT_EQ(Engine().GetPlayerUnit()->GetDestructable()->GetHealthNormalized(), hull) << role << " " << seed;
        }
    }
}

TEST_P(PreparedUniverse, EveryRoleStartsInIt) {
    StartAs(GetParam());
    const Ref<Unit> ship = Engine().GetPlayerUnit();
    ASSERT_TRUE(ship);
    EXPECT_TRUE(ship->GetSector());
    EXPECT_EQ(CurrentWorld().scenarioInfo->UniqueId, WorldBase::Scenario_Unchartered);
}

// Without a name generator the tests are numbered by position, from 0 for Newcomer to 16 for
// PassengerTransporter, so reordering Roles renumbers them.
INSTANTIATE_TEST_SUITE_P(AllRoles, PreparedUniverse, testing::ValuesIn(Roles));
