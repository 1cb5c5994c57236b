/*
 * Puts asteroids back into thinned fields, one sector per check. Update steps round the sector
 * list and hands a sector that is off cooldown to RespawnInSector, which picks one of its clusters
 * at random; that cluster is measured and, if short of asteroids, gets one. A successful spawn
 * writes the cooldown onto the sector, and Update reads it on a later round. The scenario's
 * respawn time option scales both the initial delay and the cooldown.
 */
#include "Engine/WorldPopulation/AsteroidRespawner.h"

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/AsteroidRespawnSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr float SectorCheckInterval = 15;
constexpr int MostAsteroidsInSector = 200;

// Gives the position between the lower and upper bound of a time range, held to 0..1. Without a
// world or options it is 0.5, the midpoint.
float RespawnTimeShare() {
    const Ref<WorldBase> world = EngineKVO::Instance()->GetWorld();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : Ref<ScenarioOptions>();
    return Clamp01(options ? options->AsteroidRespawnTime : 0.5f);
}

// The asteroid rules of a new universe, from the game's default seed settings.
const CreateAsteroidsSeederSettings* AsteroidRules() {
    // Callers must expect null, which they take to mean that nothing is respawned.
    const Ref<WorldSeedSettings> defaults = GameSettings::Current().DefaultWorldSeedSettings;
    return defaults && defaults->createAsteroidsSeederSettings ? &*defaults->createAsteroidsSeederSettings : nullptr;
}

}  // namespace

void AsteroidRespawner::Update() {
    EngineKVO& engine = *EngineKVO::Instance();
    const Ref<WorldBase> world = engine.GetWorld();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : Ref<ScenarioOptions>();
    if (!options || !options->AsteroidRespawningEnabled || Time::Now() < nextCheckSectorTime) return;
    const AsteroidRespawnSettings& settings = *GameSettings::Current().asteroidRespawnSettings;
    // With bounds of 600 and 1800 and a share of 0.25, respawning starts at 600 + 1200 * 0.25 =
    // 900 seconds of scenario time.
    const double start =
        settings.MinTimeBeforeAsteroidRespawnLower +
        (settings.MinTimeBeforeAsteroidRespawnUpper - settings.MinTimeBeforeAsteroidRespawnLower) * RespawnTimeShare();
    const std::vector<Ref<Sector>>& sectors = engine.GetSectors();
    if (engine.ScenarioElapsedTime < start || sectors.empty()) return;
    // The index starts at -1, so the first check lands on sector 0. Testing with >= also brings it
    // back in range if the list has become shorter. With 3 sectors, each one comes up again after
    // 45 seconds.
    if (++lastCheckSectorIndex >= static_cast<int>(sectors.size())) lastCheckSectorIndex = 0;
    nextCheckSectorTime = Time::Now() + SectorCheckInterval;
    Sector& sector = *sectors[lastCheckSectorIndex];
    if (engine.ScenarioElapsedTime > sector.AsteroidRespawnCooldownTime) RespawnInSector(sector);
}

void AsteroidRespawner::RespawnInSector(Sector& sector) {
    const std::vector<Ref<Unit>>& clusters = sector.GetUnitsByType(UnitType::AsteroidCluster);
    // The limit is tested before a spawn, so a sector with exactly 200 asteroids can still get one
    // more.
    if (clusters.empty() || sector.GetCountOfUnitType(UnitType::Asteroid) > MostAsteroidsInSector) return;
    RespawnInAsteroidCluster(*clusters[Random::Range(0, static_cast<int>(clusters.size()))]);
}

void AsteroidRespawner::RespawnInAsteroidCluster(Unit& cluster) {
    if (AsteroidClusterNeedsNewAsteroids(cluster)) SpawnAsteroidInAsteroidCluster(cluster);
}

bool AsteroidRespawner::AsteroidClusterNeedsNewAsteroids(Unit& cluster) {
    const CreateAsteroidsSeederSettings* rules = AsteroidRules();
    const Ref<AsteroidCluster> field = cluster.GetObject().GetComponent<AsteroidCluster>();
    const Ref<Sector> sector = cluster.GetSector();
    if (!rules || !field || !sector) return false;
    // Counts hits on the asteroid mask within 80% of the cluster's radius, so a radius of 500 is
    // searched to 400 and rocks lying wholly beyond that do not count.
    const auto asteroids =
        sector->GetPhysicsSpace().OverlapSphere(sector->ToWorldPosition(cluster.GetSectorPosition()),
                                                0.8f * cluster.Radius, GameController::Instance()->AsteroidMask);
    return static_cast<int>(asteroids.size()) < CreateAsteroidsSeeder::GetMinDesiredAsteroids(*field, *rules);
}

void AsteroidRespawner::SpawnAsteroidInAsteroidCluster(Unit& cluster) {
    const CreateAsteroidsSeederSettings* rules = AsteroidRules();
    const Ref<AsteroidCluster> field = cluster.GetObject().GetComponent<AsteroidCluster>();
    const Ref<Sector> sector = cluster.GetSector();
    if (!rules || !field || !sector || !field->asteroidType || field->asteroidType->AsteroidUnitPrefabs.empty()) return;
    const std::vector<Ref<Asteroid>>& prefabs = field->asteroidType->AsteroidUnitPrefabs;
    const Ref<Asteroid> prefab = prefabs[Random::Range(0, static_cast<int>(prefabs.size()))];
    // A failed attempt leaves before the cooldown is written, so the sector can be tried again on
    // its next turn.
    if (!CreateAsteroidsSeeder::TryGenerateAsteroid(*field, *prefab, *rules)) return;
    const AsteroidRespawnSettings& settings = *GameSettings::Current().asteroidRespawnSettings;
    // At time 1000, with bounds of 60 and 180 and a share of 0.5, the sector waits until 1120.
    sector->AsteroidRespawnCooldownTime =
        EngineKVO::Instance()->ScenarioElapsedTime + settings.SectorRespawnCooldownTimeLower +
        (settings.SectorRespawnCooldownTimeUpper - settings.SectorRespawnCooldownTimeLower) * RespawnTimeShare();
    ++EngineKVO::Instance()->DebugInfo->NumAsteroidsRespawned;
}
