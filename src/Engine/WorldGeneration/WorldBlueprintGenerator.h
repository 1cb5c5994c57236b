#pragma once

#include <deque>
#include <set>

#include "Engine/WorldGeneration/WorldBlueprint.h"
#include "Math/Line.h"
#include "Math/Random.h"

class AsteroidType;
class SectorNamer;
class WorldGeneratorSettings;

// Grows a universe's sector graph from a seed: sectors on a plane joined by connections that never cross, named, and
// then given their kinds. The same seed and settings always give the same universe.
namespace WorldBlueprintGenerator {
// Without a name list the sectors get generated names. The namer is the game controller's unless one is given. A
// seed given here overrides the settings' own.
std::shared_ptr<WorldBlueprint> Generate(const WorldGeneratorSettings& settings,
                                         const std::vector<std::string>* customSectorNames, Ref<SectorNamer> namer = {},
                                         std::optional<int> seed = {});
}  // namespace WorldBlueprintGenerator

// The graph growth of one blueprint.
class WorldBlueprintSectorGenerator {
public:
    WorldBlueprintSectorGenerator(RandomGenerator& random, Ref<SectorNamer> namer);

    bool UseRandomSectorNames = true;
    std::vector<std::string> CustomSectorNames;

    std::vector<std::shared_ptr<SectorBlueprint>> Generate(const WorldGeneratorSettings& settings);

private:
    SectorBlueprint& CreateAndAddNewSector(const WorldGeneratorSettings& settings, Vector3 position);
    void ApplyConnection(SectorBlueprint& from, SectorBlueprint& to);
    bool CanSnapToNode(const WorldGeneratorSettings& settings, const SectorBlueprint& from,
                       const SectorBlueprint& to) const;
    bool ConnectionIntersects(Vector3 a, Vector3 b, float lengthAddition, float otherLineLengthAddition) const;
    bool SectorIntersectsArea(Vector3 position, float radius) const;
    std::string NameSector();
    std::string GetRandomSectorName();

    RandomGenerator& random;
    Ref<SectorNamer> namer;
    std::vector<std::shared_ptr<SectorBlueprint>> sectorBlueprints;
    std::vector<Line> sectorLines;  // the connections so far, on the map plane
    std::set<std::string> existingSectorNames;
    std::deque<std::string> availableSectorNames;
};

// Marks planet and asteroid sectors and makes the rest deep space.
class WorldBlueprintSectorTypeGenerator {
public:
    explicit WorldBlueprintSectorTypeGenerator(RandomGenerator& random) : random(random) {}
    void GenerateSectorTypes(std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                             const WorldGeneratorSettings& settings);

private:
    void DeterminePlanetSectors(std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                                const WorldGeneratorSettings& settings);
    void DetermineAsteroidSectors(std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                                  const WorldGeneratorSettings& settings);
    RandomGenerator& random;
};

// Gives every asteroid sector a kind of field: each kind once before any twice, then the rarer and preferred kinds.
class WorldBlueprintSectorAsteroidTypeGenerator {
public:
    explicit WorldBlueprintSectorAsteroidTypeGenerator(RandomGenerator& random) : random(random) {}
    void Generate(std::vector<std::shared_ptr<SectorBlueprint>>& sectors, const WorldGeneratorSettings& settings);
    static bool DoesSectorHaveAsteroidType(const SectorBlueprint& sector, const Ref<AsteroidType>& type);

private:
    Ref<AsteroidType> GetAsteroidType(const std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                                      const SectorBlueprint& sector, const WorldGeneratorSettings& settings);
    Ref<AsteroidType> GetRandomAsteroidTypeForSector(const std::vector<std::shared_ptr<SectorBlueprint>>& sectors,
                                                     const WorldGeneratorSettings& settings);
    RandomGenerator& random;
};
