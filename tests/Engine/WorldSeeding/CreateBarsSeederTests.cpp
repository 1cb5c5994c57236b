/*
 * Seeds several sandboxes and checks each bar faction: a unique name, one station and a leader. A
 * leader with a custom name makes the bar famous, and such a bar also has one ship, while a plain
 * leader sits in the station. Counts are kept both per universe and over all seeds, because some
 * rules hold within one universe and others only need to show up somewhere.
 */
#include <set>

#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Content/Content.h"
#include "Support/SeededSandboxTest.h"

class CreateBarsSeederTest : public SeededSandboxTest {
protected:
    // Factions without a spawn type are skipped.
    static std::vector<Ref<Faction>> BarOwners() {
        std::vector<Ref<Faction>> owners;
        for (const Ref<Faction>& faction : Engine().GetFactions())
            if (faction->SpawnType && faction->SpawnType->IsBarOwner) owners.push_back(faction);
        return owners;
    }
};

// A bar is famous on the toss of a coin while the famous names last: with the shipped one or two bars a universe, three
// universes may show none, so these seed the shipped publican five times as often, and the four names run out.
TEST_F(CreateBarsSeederTest, BarsAreKeptByTheirLeadersAndCustomNamesAreUsedOnce) {
    // Derives from the shipped template and overrides only the multiplier, so the rest of the bar
    // setup is the shipped one.
    Content::DefineTemplate("Test/ManyBars", "from: Prefabs/WorldData/SpawnTypes/BarOwner\n"
                                            "FactionSpawnerSpawnType: {SeedCountMultiplier: 5}");
    const std::string manyBars = "CreateBarsSeederSettings: {FactionSpawnType: Test/ManyBars}";
    int custom = 0;
    int plain = 0;
    for (int seed : {41, 42, 43}) {
        StartSandbox(seed, manyBars);
        const std::vector<Ref<Faction>> owners = BarOwners();
        ASSERT_GE(owners.size(), 5u) << "seed " << seed;
        int famousHere = 0;
        std::set<std::string> names;
        for (const Ref<Faction>& bar : owners) {
            // insert reports false in second when the name is already in the set, which is how a
            // duplicate shows.
            EXPECT_TRUE(names.insert(bar->Name).second) << bar->Name << " twice";
            EXPECT_TRUE(bar->WasSeeded);
            // These two are assertions because the code below follows the leader and takes the
            // first station.
            ASSERT_EQ(bar->GetUnitsByType(UnitType::Station).size(), 1u) << bar->Name;
            ASSERT_TRUE(bar->GetLeaderPerson()) << bar->Name << " has no leader";
            const bool famous = !bar->GetLeaderPerson()->CustomName.empty();
            // The bool adds 0 or 1.
            custom += famous;
            famousHere += famous;
            plain += !famous;
            if (famous) {
                EXPECT_EQ(bar->GetUnitsByType(UnitType::Ship).size(), 1u) << bar->Name;
            } else {
                EXPECT_EQ(bar->GetLeaderPerson()->GetCurrentUnit(), bar->GetUnitsByType(UnitType::Station).front())
                    << bar->Name;
            }
        }
        // The limit applies within one universe. The names are available again in the next, so
        // custom may exceed 4 over the three seeds.
        EXPECT_LE(famousHere, 4) << "seed " << seed << ": more famous bars than famous names";
    }
    EXPECT_GT(custom, 0) << "no famous bar in three universes";
    EXPECT_GT(plain, 0) << "no ordinary bar in three universes";

    StartSandbox(41, "FactionSeederSettings: {SeedNonBanditFactions: false, SeedFreelancers: false}");
    // Bars belong to non-bandit factions, so with those switched off none may appear.
    EXPECT_TRUE(BarOwners().empty());
}
