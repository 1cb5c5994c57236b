#pragma once

#include <optional>

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Sector;
class Unit;

// Seeding layers that touch up the asteroids of a new universe, each after its settings: a few loose groups
// scattered about, and fields worn down near the refineries.
class AsteroidSprinklerSeederSettings : public Component {
    COMPONENT(AsteroidSprinklerSeederSettings, Component)

public:
    float SectorSprinkleProbability = 0.1f;
    int MinClusterCount = 1;
    int MaxClusterCount = 2;
    float ClusterCountPower = 2;
    int MinAsteroidsInClusterCount = 1;
    int MaxAsteroidsInClusterCount = 3;
    float AsteroidsInClusterPower = 2;
    float MinDistanceFromOtherStaticObjects = 1500;
    float MaxAsteroidDistanceFromCluster = 1000;  // also the clearance from asteroid fields
    float AsteroidDistanceFromClusterPower = 2;
    float ProbabilityOfClusterFringePosition = 0.4f;
};

// Scatters a few small groups of asteroids over some sectors, away from fields and other static objects.
class AsteroidSprinklerSeeder : public Component, public ISeedingLayer {
    COMPONENT(AsteroidSprinklerSeeder, Component)

public:
    Ref<AsteroidSprinklerSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    static void SprinkleAsteroids(const AsteroidSprinklerSeederSettings& settings);
    static int SprinkleAsteroidsInSector(Sector& sector, const AsteroidSprinklerSeederSettings& settings);
    static std::optional<Vector3> FindClusterPositionInSector(Sector& sector,
                                                              const AsteroidSprinklerSeederSettings& settings);
    static int CreateAsteroidsAtPosition(Sector& sector, Vector3 position,
                                         const AsteroidSprinklerSeederSettings& settings);
};

class AsteroidDepleterSeederSettings : public Component {
    COMPONENT(AsteroidDepleterSeederSettings, Component)

public:
    float DestructionDistanceThreshold = 1500;  // closer asteroids are gone
    float DepletionDistanceThresholdLower = 1501;
    float DepletionDistanceThresholdUpper = 1501;  // farther ones are untouched
    float MinDepletionPercentage = 0.1f;           // of the yield that is kept
    float MaxDepletionPercentage = 0.5f;
    float DepletionPercentagePower = 2;
};

// Makes the universe look mined already: asteroids right by a refinery are gone, those a little farther worn down.
class AsteroidDepleterSeeder : public Component, public ISeedingLayer {
    COMPONENT(AsteroidDepleterSeeder, Component)

public:
    Ref<AsteroidDepleterSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    static void DepleteAsteroids(const AsteroidDepleterSeederSettings& settings);
    static void DepleteAsteroidsInSector(Sector& sector, const AsteroidDepleterSeederSettings& settings);
    static void DepleteAsteroidsAroundStation(Unit& station, const AsteroidDepleterSeederSettings& settings);
};
