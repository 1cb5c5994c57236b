/*
 * Adjusts the asteroids of a universe during seeding with two independent layers. The sprinkler
 * picks sectors at random, looks for open centres in them and drops a few asteroids around each
 * centre. The depleter goes from sectors to refineries to the asteroids near them, destroying the
 * closest and cutting the yield of others. Each layer reads its own settings from the world's
 * seeder and logs an error and stops if they are absent. Order matters: the depleter acts on
 * stations and asteroids that exist when it runs, so asteroids added later keep their full yield.
 */
#include "Engine/WorldSeeding/AsteroidAdjusting.h"

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Utils/LogWrapper.h"

// Settings reach the schema only through these hand-written lists, so a new field needs an entry
// here too.
DESCRIBE(AsteroidSprinklerSeederSettings) {
    schema.Fields(FIELD(SectorSprinkleProbability), FIELD(MinClusterCount), FIELD(MaxClusterCount),
                  FIELD(ClusterCountPower), FIELD(MinAsteroidsInClusterCount), FIELD(MaxAsteroidsInClusterCount),
                  FIELD(AsteroidsInClusterPower), FIELD(MinDistanceFromOtherStaticObjects),
                  FIELD(MaxAsteroidDistanceFromCluster), FIELD(AsteroidDistanceFromClusterPower),
                  FIELD(ProbabilityOfClusterFringePosition));
}
DESCRIBE(AsteroidSprinklerSeeder) {}
DESCRIBE(AsteroidDepleterSeederSettings) {
    schema.Fields(FIELD(DestructionDistanceThreshold), FIELD(DepletionDistanceThresholdLower),
                  FIELD(DepletionDistanceThresholdUpper), FIELD(MinDepletionPercentage), FIELD(MaxDepletionPercentage),
                  FIELD(DepletionPercentagePower));
}
DESCRIBE(AsteroidDepleterSeeder) {}

// Sprinkling

void AsteroidSprinklerSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Sprinkling asteroids...");
    // Taken afresh from the seeder on each run, so a value set on the component beforehand is
    // overwritten.
    Settings = world.Seeder->Settings->asteroidSprinklerSeederSettings;
    if (!Settings)
        return Log::Error("{0}: the seed settings have no asteroid sprinkler settings", GetObject().GetName());
    SprinkleAsteroids(*Settings);
}

void AsteroidSprinklerSeeder::SprinkleAsteroids(const AsteroidSprinklerSeederSettings& settings) {
    // Iterates over a copy, which keeps the loop valid should the live sector list change during
    // seeding.
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        if (Random::Value() < settings.SectorSprinkleProbability) SprinkleAsteroidsInSector(*sector, settings);
    }
}

int AsteroidSprinklerSeeder::SprinkleAsteroidsInSector(Sector& sector,
                                                       const AsteroidSprinklerSeederSettings& settings) {
    const int count =
        Maths::RandomIntWithPower(settings.MinClusterCount, settings.MaxClusterCount, settings.ClusterCountPower);
    // Counts clusters that received at least one asteroid, not the asteroids themselves. It can
    // fall short of the drawn count, because a cluster without a free centre is dropped.
    int created = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<Vector3> centre = FindClusterPositionInSector(sector, settings);
        if (centre && CreateAsteroidsAtPosition(sector, *centre, settings) > 0) ++created;
    }
    return created;
}

std::optional<Vector3> AsteroidSprinklerSeeder::FindClusterPositionInSector(
    Sector& sector, const AsteroidSprinklerSeederSettings& settings) {
    const GameController& game = *GameController::Instance();
    const PhysicsSpace& space = sector.GetPhysicsSpace();
    // Three candidates are tried, and a crowded sector may reject them all; the empty result then
    // tells the caller to skip this cluster.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool fringe = Random::Value() < settings.ProbabilityOfClusterFringePosition;
        const Vector3 candidate = fringe ? SectorExtensions::GetRandomFringeSectorPosition(sector)
                                         : SectorExtensions::GetRandomSectorPositionWithinBounds(sector, 0.9f);
        // Two clearances with different radii must both hold. With the defaults nothing static may
        // lie within 1500 of the centre, while asteroids are aimed at most 1000 from it, which
        // leaves a margin of 500 before any shift by the position finder.
        if (space.CheckSphere(sector.ToWorldPosition(candidate), settings.MinDistanceFromOtherStaticObjects,
                              game.StaticNonOverlappingMask))
            continue;
        if (space.CheckSphere(sector.ToWorldPosition(candidate), settings.MaxAsteroidDistanceFromCluster,
                              game.AsteroidClusterMask))
            continue;
        return candidate;
    }
    return std::nullopt;
}

int AsteroidSprinklerSeeder::CreateAsteroidsAtPosition(Sector& sector, Vector3 position,
                                                       const AsteroidSprinklerSeederSettings& settings) {
    const int count = Maths::RandomIntWithPower(settings.MinAsteroidsInClusterCount,
                                                settings.MaxAsteroidsInClusterCount, settings.AsteroidsInClusterPower);
    if (count <= 0) return 0;
    // The asteroid types come from the game's default seed settings, not from the sprinkler's own.
    // Without them no asteroid can be made, so the cluster counts as empty.
    const Ref<WorldSeedSettings> defaults = GameSettings::Current().DefaultWorldSeedSettings;
    if (!defaults || !defaults->worldGeneratorSettings || defaults->worldGeneratorSettings->AsteroidTypes.empty())
        return 0;
    const std::vector<Ref<AsteroidType>>& types = defaults->worldGeneratorSettings->AsteroidTypes;
    // One type is drawn for the whole cluster, while the prefab is drawn anew for each asteroid
    // below. Both lists have been checked for emptiness, and the indexing relies on Range leaving
    // out its upper end.
    const Ref<AsteroidType> type = types[Random::Range(0, static_cast<int>(types.size()))];
    if (!type || type->AsteroidUnitPrefabs.empty()) return 0;
    const float spacing = defaults->createAsteroidsSeederSettings
                              ? defaults->createAsteroidsSeederSettings->MinDistanceBetweenAsteroids
                              : 175;
    int created = 0;
    for (int i = 0; i < count; ++i) {
        // The two draws are separate statements because C++ does not fix the order in which the
        // operands of one expression are evaluated; merged, they could swap between compilers.
        const float draw = Random::Value();
        const Vector3 direction = Geometry::RandomXZUnitVector();
        // A power above 1 pulls asteroids toward the centre: with the default 2 and a reach of
        // 1000, a draw of 0.5 lands at 250 and a draw of 0.9 at 810.
        const Vector3 candidate = position + direction * (std::pow(draw, settings.AsteroidDistanceFromClusterPower) *
                                                          settings.MaxAsteroidDistanceFromCluster);
        const std::optional<Vector3> free = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
            sector, candidate, spacing, GameController::Instance()->StaticNonOverlappingMask, 4);
        // An asteroid without a free spot is skipped, not retried, so the cluster may come out
        // smaller than drawn.
        if (!free) continue;
        const Ref<Asteroid> prefab =
            type->AsteroidUnitPrefabs[Random::Range(0, static_cast<int>(type->AsteroidUnitPrefabs.size()))];
        if (CreateAsteroidsSeeder::CreateAsteroid(*prefab, sector, *free)) ++created;
    }
    return created;
}

// Depleting

void AsteroidDepleterSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Depleting asteroids...");
    Settings = world.Seeder->Settings->asteroidDepleterSeederSettings;
    if (!Settings)
        return Log::Error("{0}: the seed settings have no asteroid depleter settings", GetObject().GetName());
    DepleteAsteroids(*Settings);
}

void AsteroidDepleterSeeder::DepleteAsteroids(const AsteroidDepleterSeederSettings& settings) {
    for (const Ref<Sector>& sector : std::vector(EngineKVO::Instance()->GetSectors())) {
        // Both kinds must be present for the layer to have any effect, so other sectors are passed
        // over before their stations are copied.
        if (sector->GetCountOfUnitType(UnitType::Asteroid) > 0 && sector->GetCountOfUnitType(UnitType::Station) > 0)
            DepleteAsteroidsInSector(*sector, settings);
    }
}

void AsteroidDepleterSeeder::DepleteAsteroidsInSector(Sector& sector, const AsteroidDepleterSeederSettings& settings) {
    for (const Ref<Unit>& station : std::vector(sector.GetUnitsByType(UnitType::Station))) {
        // Refineries are handled one after another, so an asteroid in reach of two is worn down
        // twice: keeping 0.5 each time leaves a quarter of its yield.
        if (station && station->GetUnitClass() && station->GetUnitClass()->stationPurpose == StationPurpose::Refinery)
            DepleteAsteroidsAroundStation(*station, settings);
    }
}

// Only the refinery's own sector: sectors overlap in world space, and another sector's asteroids must not go. The
// sector's space is asked in world coordinates.
void AsteroidDepleterSeeder::DepleteAsteroidsAroundStation(Unit& station,
                                                           const AsteroidDepleterSeederSettings& settings) {
    const Ref<Sector> sector = station.GetSector();
    if (!sector) return;
    // This radius bounds destruction as well: raising DestructionDistanceThreshold beyond it does
    // not reach any farther asteroids.
    const auto colliders = sector->GetPhysicsSpace().OverlapSphere(sector->ToWorldPosition(station.GetSectorPosition()),
                                                                   settings.DepletionDistanceThresholdUpper,
                                                                   GameController::Instance()->AsteroidMask);
    for (const Ref<Collider>& collider : colliders) {
        // The collider may sit on a child object, so the unit is looked for up through its
        // parents.
        const Ref<Unit> unit = collider ? collider->GetObject().GetComponentInParent<Unit>() : Ref<Unit>();
        if (!unit || unit->GetSector() != sector || unit->GetUnitType() != UnitType::Asteroid) continue;
        // Measured between unit positions, whereas the search found colliders touching the sphere.
        // A large asteroid centred at 1600 can therefore be found with the default radius of 1501,
        // and it is worn down, not destroyed.
        const float distance = Distance(station.GetSectorPosition(), unit->GetSectorPosition());
        if (distance < settings.DestructionDistanceThreshold) {
            unit->SafeDestroy();
            continue;
        }
        const Ref<Asteroid> asteroid = unit->GetObject().GetComponent<Asteroid>();
        if (!asteroid || asteroid->RemainingYield <= 0) continue;
        // The draw is the share that remains, not the share removed: 0.2 turns a yield of 1000
        // into 200. Rounding can bring a tiny yield to 0, as with 2 * 0.1, and the asteroid itself
        // still stays.
        const float keep = Maths::RandomFloatWithPower(settings.MinDepletionPercentage, settings.MaxDepletionPercentage,
                                                       settings.DepletionPercentagePower);
        asteroid->RemainingYield = RoundToInt(keep * static_cast<float>(asteroid->RemainingYield));
    }
}
