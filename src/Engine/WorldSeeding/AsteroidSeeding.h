#pragma once

#include <optional>

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class Asteroid;
class AsteroidCluster;
class AsteroidType;
class Sector;
class Unit;

// Seeding layers that give the sectors of a new universe their asteroid fields, asteroids, loose ore, gas clouds
// and planets, each after its settings.
class CreateAsteroidClustersSeederSettings : public Component {
    COMPONENT(CreateAsteroidClustersSeederSettings, Component)

public:
    int MinAsteroidClusterCount = 3;
    int MaxAsteroidClusterCount = 5;                  // inclusive
    float MinDistanceBetweenAsteroidClusters = 1700;  // between their edges
    float MinAsteroidClusterRadius = 2500;
    float MaxAsteroidClusterRadius = 4000;
    float AsteroidClusterRadiusPower = 1;
    float ProbabilityOfGeneratingGasCloud = 0.75f;
};

// Places asteroid fields in the asteroid sectors of a new universe, most of them inside a gas cloud.
class CreateAsteroidClustersSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateAsteroidClustersSeeder, Component)

public:
    Ref<CreateAsteroidClustersSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void CreateSectorAsteroidClusters(Sector& sector);
    void CreateSectorAsteroidClusters(Sector& sector, AsteroidCluster& clusterPrefab);
    static Ref<AsteroidCluster> GetRandomAsteroidClusterPrefab(const Ref<AsteroidType>& type);
    int GetRandomAsteroidClusterCount() const;
    Ref<Unit> TryGenerateAsteroidCluster(Sector& sector, AsteroidCluster& clusterPrefab) const;
    std::optional<Vector3> TryGenerateAsteroidClusterSectorPosition(const Sector& sector, float clusterRadius) const;
    static Ref<Unit> CreateGasCloud(Sector& sector, float radius, Vector3 localPosition, Unit& gasCloudPrefab);
};

class CreateAsteroidsSeederSettings : public Component {
    COMPONENT(CreateAsteroidsSeederSettings, Component)

public:
    int MinAsteroidCount = 3;  // per reference radius
    int MaxAsteroidCount = 5;
    float MinDistanceBetweenAsteroids = 175;
    float AsteroidCountReferenceRadius = 1000;
};

// Fills every asteroid field with asteroids, more the larger it is.
class CreateAsteroidsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateAsteroidsSeeder, Component)

public:
    Ref<CreateAsteroidsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void CreateAsteroids();
    void PopulateAsteroidsAroundCluster(AsteroidCluster& cluster);
    void PopulateAsteroidsAroundCluster(AsteroidCluster& cluster, Asteroid& asteroidPrefab);
    static int GetMinDesiredAsteroids(const AsteroidCluster& cluster, const CreateAsteroidsSeederSettings& settings);
    static int GetMaxDesiredAsteroids(const AsteroidCluster& cluster, const CreateAsteroidsSeederSettings& settings);
    static Ref<Unit> TryGenerateAsteroid(AsteroidCluster& cluster, Asteroid& asteroidPrefab,
                                         const CreateAsteroidsSeederSettings& settings);
    static std::optional<Vector3> TryGenerateAsteroidSectorPosition(const AsteroidCluster& cluster,
                                                                    const CreateAsteroidsSeederSettings& settings);
    static Ref<Unit> CreateAsteroid(Asteroid& asteroidPrefab, Sector& sector, Vector3 sectorPosition);
};

class AsteroidYieldSeederSettings : public Component {
    COMPONENT(AsteroidYieldSeederSettings, Component)

public:
    float BaseProbabilityOfYield = 0.05f;  // per try
    int MaxYieldIterations = 4;            // tries per asteroid
    float LowSecurityProbability = 0.6f;   // scaled by how insecure the sector is
    float UnclaimedSectorProbability = 0.1f;
};

// Leaves loose ore around the asteroids, more in lawless and unclaimed space.
class AsteroidYieldSeeder : public Component, public ISeedingLayer {
    COMPONENT(AsteroidYieldSeeder, Component)

public:
    Ref<AsteroidYieldSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    static void SeedAsteroidYields(const AsteroidYieldSeederSettings& settings);
    static void TryYieldForAsteroid(Asteroid& asteroid, const Sector& sector, float probability);
};

class CreateGasCloudsSeederSettings : public Component {
    COMPONENT(CreateGasCloudsSeederSettings, Component)

public:
    std::vector<Ref<Unit>> UnitGasCloudPrefabs;
    float Probability = 0.4f;  // per sector
    bool CreateInPlanetSectors = false;
    bool CreateInAsteroidSectors = false;
    float MinGateDistanceMultiplier = 0;
    float MaxGateDistanceMultiplier = 0.2f;
    float MinRadius = 1500;
    float MaxRadius = 2500;
};

// Scatters free-standing gas clouds, at most one a sector.
class CreateGasCloudsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateGasCloudsSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

class CreatePlanetsSeederSettings : public Component {
    COMPONENT(CreatePlanetsSeederSettings, Component)

public:
    std::vector<Ref<Unit>> PlanetPrefabs;
    std::vector<Ref<Unit>> MoonPrefabs;
    int MinPlanets = 1;
    int MaxPlanets = 1;  // inclusive
    float ProbabilityOfPlanetMoon = 1;
    float MinPlanetPositionY = -0.2f;
    float MaxPlanetPositionY = 0.2f;
    float MinPlanetDistance = 12;  // from the sector's centre
    float MaxPlanetDistance = 30;
    float MinMoonDistanceFromPlanet = 20;
    float MaxMoonDistanceFromPlanet = 20;
    float MaxMoonAngleXFromPlanet = 30;  // degrees
    float MinPlanetRotationX = 5;        // degrees
    float MaxPlanetRotationX = 20;
};

// Gives the planet sectors their planets and moons, the rarest kind of planet first.
class CreatePlanetsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreatePlanetsSeeder, Component)

public:
    Ref<CreatePlanetsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void CreateScenePlanets(Sector& sector);
    static int GetCountOfPlanetClass(const Ref<Object>& planetClass);
    static Vector3 GetRandomPlanetLocalPosition(const Sector& sector, const CreatePlanetsSeederSettings& settings);
    static void RandomizeMoon(class Moon& moon, const CreatePlanetsSeederSettings& settings);

private:
    Ref<Unit> GetNextPlanetPrefab() const;
};
