/*
 * Tests the generator that turns settings and a seed into a graph of connected sectors, along with
 * the namer it draws on. Each test passes a few settings as a flow map; Settings merges them into
 * a template, Define registers it and Generate runs the generator with the fixture's namer. The
 * resulting blueprint is then walked sector by sector, where an id equals the index in SectorNodes
 * and a connection shows up at both of its ends.
 */
#include <set>

#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Engine/WorldGeneration/WorldBlueprintGenerator.h"
#include "Engine/WorldGeneration/WorldPopulatorSectorTypeSettings.h"
#include "Math/Line.h"
#include "Support/SceneTest.h"

namespace {

// Puts the caller's fields inside the same braces as the fixed ones: "{SeedValue: 3}" loses its
// first and last characters and "SeedValue: 3" follows the comma after AsteroidTypes. The argument
// must therefore begin and end with its braces, without spaces around them; an empty string makes
// substr throw.
std::string Settings(std::string extra) {
    extra = extra.substr(1, extra.size() - 2);  // the fields of a flow map
    // SectorKindsFollowTheirWeights relies on the three asteroid types and on the weights 1, 2 and
    // 2, so its expected counts have to change with them.
    return R"(
WorldGeneratorSettings:
  {SectorTypeSettings: "@Types",
   AsteroidTypes: [Prefabs/WorldData/AsteroidTypes/TypeA, Prefabs/WorldData/AsteroidTypes/TypeB,
                   Prefabs/WorldData/AsteroidTypes/TypeH], )" +
           extra + R"(}
children:
  Types:
    WorldPopulatorSectorTypeSettings: {SectorTypes: ["@Planet", "@Asteroid", "@DeepSpace"]}
    children:
      Planet: {WorldPopulatorSectorType: {sectorType: Planet, Weighting: 1}}
      Asteroid: {WorldPopulatorSectorType: {sectorType: Asteroid, Weighting: 2}}
      DeepSpace: {WorldPopulatorSectorType: {sectorType: DeepSpace, Weighting: 2}}
)";
}

}  // namespace

class BlueprintTest : public SceneTest {
protected:
    BlueprintTest() {
        namer = Spawn(
                    "SectorNamer: {FirstPartsFile: Names/SectorFirstParts, LastPartsFile: Names/SectorLastParts, "
                    "PrefixesFile: Names/SectorPrefixes}")
                    ->GetComponent<SectorNamer>();
    }

    // Every call reuses one template name, so a new definition has to replace the previous one for
    // the next Generate to see its own seed.
    const WorldGeneratorSettings& Define(const std::string& extra) {
        return *Content::DefineTemplate("Test/Generator", Settings(extra))->GetComponent<WorldGeneratorSettings>();
    }
    std::shared_ptr<WorldBlueprint> Generate(const std::string& extra) {
        return WorldBlueprintGenerator::Generate(Define(extra), nullptr, namer);
    }

    Ref<SectorNamer> namer;
};

TEST_F(BlueprintTest, TheSameSeedGivesTheSameUniverse) {
    const auto first = Generate("{SeedValue: 42, MinNumScenes: 20, MaxNumScenes: 26}");
    const auto second = Generate("{SeedValue: 42, MinNumScenes: 20, MaxNumScenes: 26}");
    const auto other = Generate("{SeedValue: 43, MinNumScenes: 20, MaxNumScenes: 26}");
    ASSERT_EQ(first->SectorNodes.size(), second->SectorNodes.size());
    // The other seed needs to differ in just one respect: the number of sectors or, failing that,
    // the position of any sector at an index both universes have.
    bool differs = first->SectorNodes.size() != other->SectorNodes.size();
    for (size_t i = 0; i < first->SectorNodes.size(); ++i) {
        const SectorBlueprint& a = *first->SectorNodes[i];
        const SectorBlueprint& b = *second->SectorNodes[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Position, b.Position);
        EXPECT_EQ(a.GateDistanceMultiplier, b.GateDistanceMultiplier);
        EXPECT_EQ(a.sectorType, b.sectorType);
        // Sizes are asserted, not merely expected, because the loops index both universes with one
        // counter. Targets are compared by id, since the two blueprints hold separate sector
        // objects.
        ASSERT_EQ(a.Connections.size(), b.Connections.size());
        for (size_t c = 0; c < a.Connections.size(); ++c)
            EXPECT_EQ(a.Connections[c]->TargetSector->Id, b.Connections[c]->TargetSector->Id);
        if (i < other->SectorNodes.size() && other->SectorNodes[i]->Position != a.Position) differs = true;
    }
    EXPECT_TRUE(differs);
}

// Every seed must give a universe that can be played: connected, uncrossed, spread out, with distinct names.
TEST_F(BlueprintTest, GeneratedUniversesKeepTheirRules) {
    for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        const auto blueprint =
            Generate("{SeedValue: " + std::to_string(seed) + ", MinNumScenes: 30, MaxNumScenes: 40}");
        const auto& sectors = blueprint->SectorNodes;
        // The floor is 20 although at least 30 are requested, so a universe that ends up somewhat
        // short of its minimum still passes.
        EXPECT_GE(sectors.size(), 20u);
        std::set<std::string> names;
        std::vector<std::pair<Vector2, Vector2>> segments;
        for (size_t i = 0; i < sectors.size(); ++i) {
            const SectorBlueprint& sector = *sectors[i];
            EXPECT_EQ(sector.Id, static_cast<int>(i));
            EXPECT_FALSE(sector.Name.starts_with("Unknown")) << "the shipped name parts ran out";
            EXPECT_TRUE(names.insert(sector.Name).second) << sector.Name;
            EXPECT_LE(sector.Connections.size(), 4u);
            // A negative distance means that no route exists. Measuring from sector 0 to every
            // sector, itself included at 0 jumps, proves the whole graph connected.
            EXPECT_GE(JumpDistanceCalculator::GetJumpDistance(*sectors[0], sector), 0) << "unreachable " << sector.Name;
            EXPECT_NE(sector.sectorType, SectorType::Unspecified);
            for (size_t j = i + 1; j < sectors.size(); ++j)
                EXPECT_GE(Distance(sector.Position, sectors[j]->Position), 20);
            for (const auto& connection : sector.Connections) {
                EXPECT_TRUE(connection->TargetSector->IsConnectedTo(sector));
                // Each connection is met from both ends; taking it only from the lower id stores
                // it once, so it is not tested against its own reverse. Height is dropped, and
                // crossings are judged on the x-z plane.
                if (connection->TargetSector->Id > sector.Id)
                    segments.push_back({{sector.Position.x, sector.Position.z},
                                        {connection->TargetSector->Position.x, connection->TargetSector->Position.z}});
                // Any two connections leaving one sector must be at least 11.25 degrees apart,
                // less 0.01 for rounding.
                for (const auto& other : sector.Connections) {
                    if (other == connection) continue;
                    EXPECT_GE(Angle(connection->GetDirection(sector), other->GetDirection(sector)), 22.5f / 2 - 0.01f);
                }
            }
        }
        for (size_t a = 0; a < segments.size(); ++a) {
            for (size_t b = a + 1; b < segments.size(); ++b) {
                // The result is read as a fraction along a segment, empty when the two do not
                // meet. Connections that share a sector touch at 0 or 1, which is allowed, so only
                // a meeting strictly inside counts as a crossing.
                const auto crossing = Line::IntersectionDist(segments[a].first, segments[a].second, segments[b].first,
                                                             segments[b].second);
                EXPECT_FALSE(crossing && *crossing > 0.001f && *crossing < 0.999f)
                    << "connections " << a << " and " << b << " cross";
            }
        }
    }
}

TEST_F(BlueprintTest, SmallLimitsGiveSmallUniverses) {
    const auto alone = Generate("{SeedValue: 3, MinNumScenes: 1, MaxNumScenes: 1}");
    ASSERT_EQ(alone->SectorNodes.size(), 1u);
    EXPECT_TRUE(alone->SectorNodes[0]->Connections.empty());
    // With one connection each, two joined sectors are both full and a third could not be reached,
    // so growth has to end at two.
    const auto pair = Generate("{SeedValue: 3, MaxConnections: 1}");
    EXPECT_EQ(pair->SectorNodes.size(), 2u);
}

TEST_F(BlueprintTest, SectorKindsFollowTheirWeights) {
    for (int seed = 1; seed <= 10; ++seed) {
        const auto blueprint =
            Generate("{SeedValue: " + std::to_string(seed) + ", MinNumScenes: 10, MaxNumScenes: 10}");
        ASSERT_EQ(blueprint->SectorNodes.size(), 10u);
        int planets = 0;
        int asteroids = 0;
        std::set<const AsteroidType*> kinds;
        for (const auto& sector : blueprint->SectorNodes) {
            planets += sector->HasPlanets();
            asteroids += sector->HasAsteroids();
            if (sector->HasAsteroids()) {
                EXPECT_TRUE(sector->asteroidType);
                kinds.insert(&*sector->asteroidType);
            } else {
                EXPECT_FALSE(sector->asteroidType);
            }
        }
        // The weights add up to 5, so ten sectors give 10 * 1 / 5 = 2 with planets and 10 * 2 / 5
        // = 4 with asteroids. These counts must hold for every seed, which independent draws per
        // sector would not ensure. Four fields are enough for each of the three asteroid types to
        // appear at least once.
        EXPECT_EQ(planets, 2);
        EXPECT_EQ(asteroids, 4);
        EXPECT_EQ(kinds.size(), 3u) << "seed " << seed << ": every kind of field is promised";
    }
}

TEST_F(BlueprintTest, ShortNameListsFallBackToGeneratedNames) {
    // In place before the generator runs, because two names cannot cover the universe and the
    // error is raised during that call. The short list is then dropped whole: neither of its names
    // may turn up among the generated ones.
    const ExpectedError error("Forcing to use random sector names");
    const std::vector<std::string> names{"Only", "Two"};
    const auto blueprint = WorldBlueprintGenerator::Generate(Define("{SeedValue: 5}"), &names, namer);
    EXPECT_GE(blueprint->SectorNodes.size(), 8u);
    for (const auto& sector : blueprint->SectorNodes) EXPECT_TRUE(sector->Name != "Only" && sector->Name != "Two");

    std::vector<std::string> plenty;
    // Twelve names are enough for the universe of this seed, so every sector must take its name
    // from the list.
    for (int i = 0; i < 12; ++i) plenty.push_back("Listed " + std::to_string(i));
    const auto listed = WorldBlueprintGenerator::Generate(Define("{SeedValue: 5}"), &plenty, namer);
    for (const auto& sector : listed->SectorNodes) EXPECT_TRUE(sector->Name.starts_with("Listed ")) << sector->Name;
}

TEST_F(BlueprintTest, FindingTheNearestSectorStopsAtItsRange) {
    const auto blueprint = Generate("{SeedValue: 8, MinNumScenes: 12, MaxNumScenes: 12}");
    SectorBlueprint& start = *blueprint->SectorNodes[0];
    for (const auto& target : blueprint->SectorNodes) {
        const int jumps = JumpDistanceCalculator::GetJumpDistance(start, *target);
        const auto is = [&](const SectorBlueprint& s) { return &s == target.get(); };
        // The range is inclusive: a sector three jumps away is found with a limit of 3 and missed
        // with 2. The start counts as well, at 0 jumps; the tighter search is skipped there
        // because its limit would be -1.
        const auto found = FindNearestSectorBlueprint::Find(start, is, jumps);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Jumps, jumps);
        if (jumps > 0) {
            EXPECT_FALSE(FindNearestSectorBlueprint::Find(start, is, jumps - 1));
        }
    }
}

TEST_F(BlueprintTest, NamesTooCloseToOnesGivenAreRejected) {
    const std::set<std::string> existing{"Aberdor"};
    EXPECT_TRUE(SectorNamer::MatchesExisting("Aberdor", &existing, 3));
    // The limit of 3 differences is inclusive. "Abxrdxrx" has two letters of "Aberdor" replaced
    // and one added, 3 in all, and is too close; the second added letter below makes 4 and passes.
    // Without a set of names nothing can match.
    EXPECT_TRUE(SectorNamer::MatchesExisting("Abxrdxrx", &existing, 3));
    EXPECT_FALSE(SectorNamer::MatchesExisting("Abxrdxrxx", &existing, 3));
    EXPECT_FALSE(SectorNamer::MatchesExisting("Anything", nullptr, 3));

    RandomGenerator random(4);
    for (int i = 0; i < 20; ++i) {
        // Ones for both numbers must always yield a name of several words, zeros a single word.
        // Twenty rounds on one generator try this on varying names.
        EXPECT_TRUE(namer->GenerateLongName(1, 1, random).find(' ') != std::string::npos);
        const std::string plain = namer->GenerateLongName(0, 0, random);
        EXPECT_EQ(plain.find(' '), std::string::npos) << plain;
    }
}
