/*
 * Starts the same sandbox twice, with supercharged bandits off and then on, and compares the
 * strength of the bandit factions. The helper builds the settings, starts the world and sums it up
 * in a plain value, so the first result outlives its world. The seed is the same in both runs,
 * which leaves the switch as the only setting that differs.
 */
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"

namespace {

struct BanditStrength {
    int factions = 0;
    // Starts at the largest value so that the first faction replaces it. With no bandits at all it
    // would stay there and pass the wealth check, which is why the number of factions is checked
    // first.
    int poorest = INT32_MAX;
    int stations = 0;
    int ships = 0;
};

}  // namespace

class SuperchargedBanditsSeederTest : public BootedTest {
protected:
    BanditStrength StartSandbox(bool supercharged) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = 23;
        request->SeedSettings =
            Content::DefineTemplate(
                "Test/BanditSeed",
                std::string("from: Prefabs/Settings/WorldSeed\nFactionSeederSettings: {SuperchargedBanditsEnabled: ") +
                    (supercharged ? "true" : "false") + "}")
                ->GetComponent<WorldSeedSettings>();
        StartScenario(request);
        // An EXPECT is used because the googletest ASSERT macros need a function that returns
        // void.
        EXPECT_FALSE(CurrentWorld().LoadFailed);
        BanditStrength strength;
        for (const Ref<Faction>& faction : Engine().GetFactions()) {
            if (faction->factionType != FactionType::Bandit || !faction->IsAIFactionType()) continue;
            ++strength.factions;
            strength.poorest = std::min(strength.poorest, faction->GetCredits());
            strength.stations += static_cast<int>(faction->GetUnitsByType(UnitType::Station).size());
            strength.ships += static_cast<int>(faction->GetUnitsByType(UnitType::Ship).size());
        }
        return strength;
    }
};

TEST_F(SuperchargedBanditsSeederTest, SuperchargedBanditsAreRicherAndBetterArmedThanSeeded) {
    const BanditStrength seeded = StartSandbox(false);
    const BanditStrength supercharged = StartSandbox(true);
    ASSERT_GT(seeded.factions, 0);
    EXPECT_EQ(supercharged.factions, seeded.factions);
    // The lowest balance stands for the rest: if it reaches 100000, every bandit faction counted
    // does.
    EXPECT_GE(supercharged.poorest, 100000);
    EXPECT_GT(supercharged.stations, seeded.stations);
    EXPECT_GT(supercharged.ships, seeded.ships);
}
