/*
 * Seeds a new universe in layers: asteroid clusters, asteroids inside them, cargo yielded by those
 * asteroids, free gas clouds, and planets with moons. Each SeedLayer takes its settings from the
 * world's seeder, logs an error and stops if they are missing, then walks the sectors. The layers
 * hand work to one another only through the units registered in the sectors: asteroids are built
 * around existing AsteroidCluster units, and yields come from existing Asteroid units, so clusters
 * must be seeded before asteroids and asteroids before yields. Prefabs, counts and positions are
 * drawn at random, and an item whose prefab or position cannot be found is skipped.
 */
#include "Engine/WorldSeeding/AsteroidSeeding.h"

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Utils/LogWrapper.h"

DESCRIBE(CreateAsteroidClustersSeederSettings) {
    schema.Fields(FIELD(MinAsteroidClusterCount), FIELD(MaxAsteroidClusterCount),
                  FIELD(MinDistanceBetweenAsteroidClusters), FIELD(MinAsteroidClusterRadius),
                  FIELD(MaxAsteroidClusterRadius), FIELD(AsteroidClusterRadiusPower),
                  FIELD(ProbabilityOfGeneratingGasCloud));
}
// No fields are listed for the seeder itself, because SeedLayer fills its Settings pointer from
// the world's seed settings on each run.
DESCRIBE(CreateAsteroidClustersSeeder) {}
DESCRIBE(CreateAsteroidsSeederSettings) {
    schema.Fields(FIELD(MinAsteroidCount), FIELD(MaxAsteroidCount), FIELD(MinDistanceBetweenAsteroids),
                  FIELD(AsteroidCountReferenceRadius));
}
DESCRIBE(CreateAsteroidsSeeder) {}
DESCRIBE(AsteroidYieldSeederSettings) {
    schema.Fields(FIELD(BaseProbabilityOfYield), FIELD(MaxYieldIterations), FIELD(LowSecurityProbability),
                  FIELD(UnclaimedSectorProbability));
}
DESCRIBE(AsteroidYieldSeeder) {}
DESCRIBE(CreateGasCloudsSeederSettings) {
    schema.Fields(FIELD(UnitGasCloudPrefabs), FIELD(Probability), FIELD(CreateInPlanetSectors),
                  FIELD(CreateInAsteroidSectors), FIELD(MinGateDistanceMultiplier), FIELD(MaxGateDistanceMultiplier),
                  FIELD(MinRadius), FIELD(MaxRadius));
}
DESCRIBE(CreateGasCloudsSeeder) {}
DESCRIBE(CreatePlanetsSeederSettings) {
    schema.Fields(FIELD(PlanetPrefabs), FIELD(MoonPrefabs), FIELD(MinPlanets), FIELD(MaxPlanets),
                  FIELD(ProbabilityOfPlanetMoon), FIELD(MinPlanetPositionY), FIELD(MaxPlanetPositionY),
                  FIELD(MinPlanetDistance), FIELD(MaxPlanetDistance), FIELD(MinMoonDistanceFromPlanet),
                  FIELD(MaxMoonDistanceFromPlanet), FIELD(MaxMoonAngleXFromPlanet), FIELD(MinPlanetRotationX),
                  FIELD(MaxPlanetRotationX));
}
DESCRIBE(CreatePlanetsSeeder) {}

namespace {

// Picks with equal chance, since the integer Random::Range excludes its upper bound: three
// elements give index 0, 1 or 2. An empty list gives a null reference, which callers treat as
// "nothing to create".
template <class T>
Ref<T> RandomElement(const std::vector<Ref<T>>& list) {
    if (list.empty()) return {};
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

// Under the sector, at a place of its own, registered with its sector.
Ref<Unit> PlaceUnder(SceneObject& prefab, Sector& sector, Vector3 localPosition) {
    // The prefab must carry a Unit component, because callers use the returned unit without a
    // check. Making the object a child of the sector first is what lets the position be given in
    // the sector's own frame.
    const Ref<SceneObject> object = Instantiate(prefab, sector.GetObject());
    object->SetLocalPosition(localPosition);
    return object->GetComponent<Unit>();
}

}  // namespace

// Asteroid clusters

void CreateAsteroidClustersSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Creating asteroid clusters...");
    Settings = world.Seeder->Settings->createAsteroidClustersSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no asteroid cluster settings", GetObject().GetName());
    // The loop runs over a copy of the sector list, so it does not depend on the engine's list
    // staying unchanged while units are being created.
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        if (HasAny(sector->sectorType, SectorType::Asteroid)) CreateSectorAsteroidClusters(*sector);
    }
}

// Picks one prefab for the whole sector, so all clusters made by this call share it. A sector with
// no asteroid type, or a type with no cluster prefabs, gets none.
void CreateAsteroidClustersSeeder::CreateSectorAsteroidClusters(Sector& sector) {
    if (const Ref<AsteroidCluster> prefab = GetRandomAsteroidClusterPrefab(sector.asteroidType))
        CreateSectorAsteroidClusters(sector, *prefab);
}

void CreateAsteroidClustersSeeder::CreateSectorAsteroidClusters(Sector& sector, AsteroidCluster& clusterPrefab) {
    const int count = GetRandomAsteroidClusterCount();
    // The count is a number of attempts, not a promise: a cluster that finds no free place is
    // dropped, and a crowded sector ends up with fewer.
    for (int i = 0; i < count; ++i) {
        const Ref<Unit> cluster = TryGenerateAsteroidCluster(sector, clusterPrefab);
        // No cloud is rolled for a cluster that was not placed. With the default of 0.75, about
        // three in four placed clusters go on to look for a gas prefab.
        if (!cluster || !(Settings->ProbabilityOfGeneratingGasCloud > Random::Value())) continue;
        const Ref<AsteroidCluster> field = cluster->GetObject().GetComponent<AsteroidCluster>();
        // The type is read from the new cluster, not from the sector. A missing component or type
        // leads to an empty list, hence a null prefab and no cloud.
        const Ref<Unit> gas = RandomElement(field && field->asteroidType ? field->asteroidType->GasCloudPrefabs
                                                                         : std::vector<Ref<Unit>>{});
        // The cloud takes the cluster's radius and local position, so the two coincide.
        if (gas) CreateGasCloud(sector, cluster->Radius, cluster->GetObject().GetLocalPosition(), *gas);
    }
}

Ref<AsteroidCluster> CreateAsteroidClustersSeeder::GetRandomAsteroidClusterPrefab(const Ref<AsteroidType>& type) {
    return type ? RandomElement(type->AsteroidClusterPrefabs) : Ref<AsteroidCluster>();
}

// The 1 added makes the configured maximum reachable: 3 and 5 give 3, 4 or 5 clusters.
int CreateAsteroidClustersSeeder::GetRandomAsteroidClusterCount() const {
    return Random::Range(Settings->MinAsteroidClusterCount, Settings->MaxAsteroidClusterCount + 1);
}

Ref<Unit> CreateAsteroidClustersSeeder::TryGenerateAsteroidCluster(Sector& sector,
                                                                   AsteroidCluster& clusterPrefab) const {
    // The radius is drawn once, before any position, because both the allowed reach and the
    // spacing test depend on it. All the attempts below therefore try to fit the same size.
    const float radius = Maths::RandomFloatWithPower(
        Settings->MinAsteroidClusterRadius, Settings->MaxAsteroidClusterRadius, Settings->AsteroidClusterRadiusPower);
    std::optional<Vector3> position;
    // Six tries at most, ending at the first free position. If all fail, nothing has been
    // instantiated yet, so there is nothing to clean up.
    for (int attempt = 0; attempt < 6 && !position; ++attempt)
        position = TryGenerateAsteroidClusterSectorPosition(sector, radius);
    if (!position) return {};
    const Ref<Unit> unit = PlaceUnder(clusterPrefab.GetObject(), sector, *position);
    // The radius is set before Init so that initialisation already sees the final size.
    unit->Radius = radius;
    unit->Init(true);
    return unit;
}

std::optional<Vector3> CreateAsteroidClustersSeeder::TryGenerateAsteroidClusterSectorPosition(
    const Sector& sector, float clusterRadius) const {
    // Keeps the whole cluster, not just its centre, 200 inside the universe bound. With a bound of
    // 10000 and a radius of 3000, the centre may lie up to 6800 from the origin.
    const float reach =
        GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound - 200 - clusterRadius;
    Vector3 candidate;
    // When the cluster is too large for the bound, no random position is drawn and the candidate
    // keeps its default value. It still has to pass the spacing test below.
    if (reach > 0) {
        const Vector3 direction = Geometry::RandomXZUnitVector();
        candidate = direction * Random::Range(0.0f, reach);
    }
    // Both radii are added to the minimum distance, so the gap is measured edge to edge. With 1700
    // between radii of 2500 and 3000, centres closer than 7200 are refused. Only clusters are
    // compared; other kinds of unit do not block a position.
    for (const Ref<Unit>& other : sector.GetUnitsByType(UnitType::AsteroidCluster)) {
        if (Distance(other->GetSectorPosition(), candidate) <
            Settings->MinDistanceBetweenAsteroidClusters + clusterRadius + other->Radius)
            return std::nullopt;
    }
    return candidate;
}

// Shared with CreateGasCloudsSeeder, which is why it is static and takes everything it needs as
// arguments.
Ref<Unit> CreateAsteroidClustersSeeder::CreateGasCloud(Sector& sector, float radius, Vector3 localPosition,
                                                       Unit& gasCloudPrefab) {
    const Ref<Unit> unit = PlaceUnder(gasCloudPrefab.GetObject(), sector, localPosition);
    unit->Radius = radius;
    unit->Init(false);
    // The cloud component is optional. Its ApplyRadius call comes after the unit's radius has been
    // set and after its own Init, so the size it applies is the one passed in.
    if (const Ref<UnitGasCloud> cloud = unit->GetObject().GetComponent<UnitGasCloud>()) {
        cloud->Init();
        cloud->ApplyRadius();
    }
    unit->SetSector(sector, false);
    return unit;
}

// Asteroids

void CreateAsteroidsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Creating asteroids...");
    Settings = world.Seeder->Settings->createAsteroidsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no asteroid settings", GetObject().GetName());
    CreateAsteroids();
}

void CreateAsteroidsSeeder::CreateAsteroids() {
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        // The unit list is copied because the loop body adds asteroids to this same sector.
        for (const Ref<Unit>& unit : std::vector(sector->GetUnitsByType(UnitType::AsteroidCluster))) {
            if (const Ref<AsteroidCluster> cluster = unit->GetObject().GetComponent<AsteroidCluster>())
                PopulateAsteroidsAroundCluster(*cluster);
        }
    }
}

void CreateAsteroidsSeeder::PopulateAsteroidsAroundCluster(AsteroidCluster& cluster) {
    // One asteroid prefab is chosen per cluster, so its asteroids all share it, while two clusters
    // of the same type may differ.
    const Ref<Asteroid> prefab =
        cluster.asteroidType ? RandomElement(cluster.asteroidType->AsteroidUnitPrefabs) : Ref<Asteroid>();
    if (!prefab)
        return Log::Warning("Cannot create asteroids in {0}: its asteroid type defines no asteroid templates",
                            cluster.GetObject().GetName());
    PopulateAsteroidsAroundCluster(cluster, *prefab);
}

void CreateAsteroidsSeeder::PopulateAsteroidsAroundCluster(AsteroidCluster& cluster, Asteroid& asteroidPrefab) {
    // For a radius of 2500 and the default settings the bounds are 2.5 * 3 = 7.5, rounded up to 8,
    // and 2.5 * 5 = 12.5, rounded up to 13. The 1 added includes the upper bound, giving 8 to 13
    // attempts.
    const int count =
        Random::Range(GetMinDesiredAsteroids(cluster, *Settings), GetMaxDesiredAsteroids(cluster, *Settings) + 1);
    // A failed attempt is not repeated, so a tightly packed cluster can hold fewer asteroids than
    // the computed minimum.
    for (int i = 0; i < count; ++i) TryGenerateAsteroid(cluster, asteroidPrefab, *Settings);
}

int CreateAsteroidsSeeder::GetMinDesiredAsteroids(const AsteroidCluster& cluster,
                                                  const CreateAsteroidsSeederSettings& settings) {
    // The count grows in proportion to the radius, not the area. Rounding up leaves a small
    // cluster at least one: radius 100 gives 0.1 * 3 = 0.3, which becomes 1. The reference radius
    // is a divisor and must not be zero.
    return CeilToInt(cluster.GetUnit()->Radius / settings.AsteroidCountReferenceRadius *
                     static_cast<float>(settings.MinAsteroidCount));
}

int CreateAsteroidsSeeder::GetMaxDesiredAsteroids(const AsteroidCluster& cluster,
                                                  const CreateAsteroidsSeederSettings& settings) {
    return CeilToInt(cluster.GetUnit()->Radius / settings.AsteroidCountReferenceRadius *
                     static_cast<float>(settings.MaxAsteroidCount));
}

Ref<Unit> CreateAsteroidsSeeder::TryGenerateAsteroid(AsteroidCluster& cluster, Asteroid& asteroidPrefab,
                                                     const CreateAsteroidsSeederSettings& settings) {
    const std::optional<Vector3> position = TryGenerateAsteroidSectorPosition(cluster, settings);
    if (!position) return {};
    return CreateAsteroid(asteroidPrefab, *cluster.GetUnit()->GetSector(), *position);
}

std::optional<Vector3> CreateAsteroidsSeeder::TryGenerateAsteroidSectorPosition(
    const AsteroidCluster& cluster, const CreateAsteroidsSeederSettings& settings) {
    const Unit& unit = *cluster.GetUnit();
    // Asteroid centres stay within 90 percent of the cluster's radius, so 2700 for a radius of
    // 3000. Because the distance itself is drawn evenly, asteroids lie denser near the middle than
    // near the rim.
    const float distance = Random::Range(0.0f, 0.9f * unit.Radius);
    const Vector3 direction = Geometry::RandomXZUnitVector();
    const Vector3 candidate = unit.GetSectorPosition() + direction * distance;
    // The candidate is only a starting suggestion; the finder has the last word on the position,
    // and a null result means this asteroid is skipped.
    return PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
        *unit.GetSector(), candidate, settings.MinDistanceBetweenAsteroids,
        GameController::Instance()->NonOVerlappingUnitsMask, 4);
}

Ref<Unit> CreateAsteroidsSeeder::CreateAsteroid(Asteroid& asteroidPrefab, Sector& sector, Vector3 sectorPosition) {
    const Ref<Unit> unit = PlaceUnder(asteroidPrefab.GetObject(), sector, sectorPosition);
    // Each asteroid gets its own orientation, so copies of a single prefab do not look alike.
    unit->GetObject().SetLocalRotation(Random::Rotation());
    unit->Init(true);
    return unit;
}

// Loose ore

void AsteroidYieldSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding asteroid yield...");
    Settings = world.Seeder->Settings->asteroidYieldSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no asteroid yield settings", GetObject().GetName());
    SeedAsteroidYields(*Settings);
}

void AsteroidYieldSeeder::SeedAsteroidYields(const AsteroidYieldSeederSettings& settings) {
    // With no tries per asteroid there is nothing to do, so the walk over all sectors is avoided.
    if (settings.MaxYieldIterations < 1) return;
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        // The chance is worked out once per sector and applies to each try. With the defaults, an
        // unclaimed sector of security 0.5 gives 0.05 + 0.5 * 0.6 + 0.1 = 0.45, and four tries
        // then average 1.8 yields per asteroid. The sum is not clamped; from 1 upwards practically
        // every try succeeds.
        float probability = settings.BaseProbabilityOfYield +
                            (1 - sector->GetAdjustedSecurityLevel01()) * settings.LowSecurityProbability;
        if (!sector->GetControllingFaction()) probability += settings.UnclaimedSectorProbability;
        for (const Ref<Unit>& unit : std::vector(sector->GetUnitsByType(UnitType::Asteroid))) {
            const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
            if (!asteroid) continue;
            // The tries are independent, so one asteroid can yield several times or not at all.
            for (int i = 0; i < settings.MaxYieldIterations; ++i) TryYieldForAsteroid(*asteroid, *sector, probability);
        }
    }
}

void AsteroidYieldSeeder::TryYieldForAsteroid(Asteroid& asteroid, const Sector&, float probability) {
    if (probability > Random::Value()) asteroid.YieldCargo({});
}

// Free gas clouds

void CreateGasCloudsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Creating gas clouds...");
    const Ref<CreateGasCloudsSeederSettings> settings = world.Seeder->Settings->createGasCloudsSeederSettings;
    if (!settings) return Log::Error("{0}: the seed settings have no gas cloud settings", GetObject().GetName());
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        // Sectors with planets or asteroid clusters are passed over unless the settings allow
        // them. A sector that has both needs both switches on.
        if (sector->HasPlanets() && !settings->CreateInPlanetSectors) continue;
        if (sector->HasAsteroidClusters() && !settings->CreateInAsteroidSectors) continue;
        if (!(Random::Value() < settings->Probability)) continue;
        const Ref<Unit> prefab = RandomElement(settings->UnitGasCloudPrefabs);
        if (!prefab) continue;
        const float radius = Random::Range(settings->MinRadius, settings->MaxRadius);
        // The share places the cloud's centre as a fraction of this sector's gate distance. For a
        // world gate distance of 10000, a sector multiplier of 1.5 and a share of 0.1, the centre
        // is 1500 from the sector's origin. The cloud's own radius is not considered.
        const float share = Random::Range(settings->MinGateDistanceMultiplier, settings->MaxGateDistanceMultiplier);
        const Vector3 direction = Geometry::RandomXZUnitVector();
        const Vector3 position = direction * (world.GateDistance * sector->GateDistanceMultiplier * share);
        CreateAsteroidClustersSeeder::CreateGasCloud(*sector, radius, position, *prefab);
    }
}

// Planets

void CreatePlanetsSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Creating planets");
    Settings = world.Seeder->Settings->createPlanetsSeederSettings;
    if (!Settings) return Log::Error("{0}: the seed settings have no planet settings", GetObject().GetName());
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors())) {
        if (HasAny(sector->sectorType, SectorType::Planet)) CreateScenePlanets(*sector);
    }
}

// Chooses the prefab whose planet class is rarest in the universe so far. Counts are whole numbers
// and the random part stays within 0.2, so it only decides between equal counts: counts 1, 0, 0
// might give keys 1.05, 0.12, 0.07, and the third wins. Raising the factor to 1 or more would let
// commoner classes win.
Ref<Unit> CreatePlanetsSeeder::GetNextPlanetPrefab() const {
    Ref<Unit> best;
    float bestKey = 0;
    for (const Ref<Unit>& prefab : Settings->PlanetPrefabs) {
        const Ref<UnitClass> unitClass = prefab->GetUnitClass();
        const float key =
            static_cast<float>(GetCountOfPlanetClass(unitClass ? unitClass->planetClass : Ref<PlanetClass>())) +
            0.2f * Random::Value();
        // The test for a null best accepts the first prefab whatever its key, so the initial
        // bestKey of 0 has no influence. An empty prefab list returns null.
        if (!best || key < bestKey) {
            best = prefab;
            bestKey = key;
        }
    }
    return best;
}

void CreatePlanetsSeeder::CreateScenePlanets(Sector& sector) {
    const int count = Random::Range(Settings->MinPlanets, Settings->MaxPlanets + 1);
    for (int i = 0; i < count; ++i) {
        // Asked again for each planet, so that planets placed a moment ago count towards the
        // choice and the classes stay evenly spread.
        const Ref<Unit> prefab = GetNextPlanetPrefab();
        if (!prefab) continue;
        const Ref<Unit> planet =
            PlaceUnder(prefab->GetObject(), sector, GetRandomPlanetLocalPosition(sector, *Settings));
        // Size and sign are drawn separately to leave out the nearly upright angles: with 5 and 20
        // the tilt falls between 5 and 20 degrees to either side, never between -5 and 5.
        const float tiltSize = Random::Range(Settings->MinPlanetRotationX, Settings->MaxPlanetRotationX);
        const float tilt = tiltSize * RigRandomHelper::RandomSign();
        const float heading = Random::Range(0.0f, 360.0f);
        if (const Ref<UnitPlanet> body = planet->GetObject().GetComponent<UnitPlanet>())
            body->Rotation = {tilt, heading, 0};
        planet->Init(true);

        // From here on the planet is finished; each continue only gives up its moon and moves on
        // to the next planet.
        if (!(Random::Value() < Settings->ProbabilityOfPlanetMoon)) continue;
        const Ref<Unit> moonPrefab = RandomElement(Settings->MoonPrefabs);
        if (!moonPrefab) continue;
        // Unlike the planet, the moon is not created under the sector. Its place follows from the
        // planet it orbits and its offset, and SetSector attaches it to the sector at the end.
        const Ref<SceneObject> moonObject = Instantiate(moonPrefab->GetObject());
        const Ref<Moon> moon = moonObject->GetComponent<Moon>();
        if (!moon) {
            Log::Error("Expecting moon to have moon component [{0}]", moonObject->GetName());
            continue;
        }
        // The orbited planet and the offset are both set before the moon's unit is initialised.
        moon->OrbitingAroundUnit = planet;
        RandomizeMoon(*moon, *Settings);
        const Ref<Unit> moonUnit = moonObject->GetComponent<Unit>();
        moonUnit->Init(false);
        moonUnit->SetSector(sector);
    }
}

// Counts over all sectors, not just the one being filled. A null class matches planets whose unit
// class names no planet class, while planets without any unit class are never counted.
int CreatePlanetsSeeder::GetCountOfPlanetClass(const Ref<Object>& planetClass) {
    int count = 0;
    for (const Ref<Sector>& sector : EngineKVO::Instance()->GetSectors()) {
        for (const Ref<Unit>& planet : sector->GetUnitsByType(UnitType::Planet)) {
            const Ref<UnitClass> unitClass = planet->GetUnitClass();
            if (unitClass && Ref<Object>(unitClass->planetClass) == planetClass) ++count;
        }
    }
    return count;
}

Vector3 CreatePlanetsSeeder::GetRandomPlanetLocalPosition(const Sector&, const CreatePlanetsSeederSettings& settings) {
    const float height = Random::Range(settings.MinPlanetPositionY, settings.MaxPlanetPositionY);
    const Vector3 direction = Geometry::RandomXZUnitVector();
    const float distance = Random::Range(settings.MinPlanetDistance, settings.MaxPlanetDistance);
    // The distance applies to the horizontal plane only and the height is added independently, so
    // the planet's true distance from the origin can slightly exceed the configured maximum.
    return {direction.x * distance, height, direction.z * distance};
}

void CreatePlanetsSeeder::RandomizeMoon(Moon& moon, const CreatePlanetsSeederSettings& settings) {
    const float heading = 360 * Random::Value();
    const float tilt = Random::Range(-settings.MaxMoonAngleXFromPlanet, settings.MaxMoonAngleXFromPlanet);
    // Turning the unit forward vector keeps its length at 1, so the offset is exactly as long as
    // the drawn distance. At distance 20 and a tilt of 30 degrees, the moon is 10 off the planet's
    // level and about 17.3 away horizontally.
    const Vector3 direction = Euler(tilt, heading, 0) * Vector3{0, 0, 1};
    moon.OffsetFromPlanet =
        direction * Random::Range(settings.MinMoonDistanceFromPlanet, settings.MaxMoonDistanceFromPlanet);
}
