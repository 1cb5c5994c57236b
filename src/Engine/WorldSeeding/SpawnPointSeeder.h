#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Math/Vector.h"

class EngineKVO;
class Faction;
class Sector;
class Unit;
class UniverseGameTypeInfo;
class UniverseWorldSpawnData;
struct UniverseScenarioData;

// The starting roles that a universe game offers; the first is the one played when none was chosen.
class SpawnPointSeederSettings : public Component {
    COMPONENT(SpawnPointSeederSettings, Component)

public:
    std::vector<Ref<UniverseGameTypeInfo>> GameTypeInfos;
};

// Where and with what the player enters a new universe: a place by a station that suits the starting role, the
// role's units in a row there, its credits and pilot name, and the extra set-up that some roles need.
class SpawnPointSeeder : public Component, public ISeedingLayer {
    COMPONENT(SpawnPointSeeder, Component)

public:
    struct SpawnPlace {
        Ref<Unit> station;
        Ref<Sector> sector;
        Vector3 position;
        Quaternion rotation;
    };

    Ref<SpawnPointSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    // Scene objects under the spawn sector, one per unit that the role hands out, in a row.
    std::vector<Ref<UniverseWorldSpawnData>> CreateSpawnPoints(const UniverseGameTypeInfo& gameType,
                                                               Ref<Unit>& spawnStation) const;

    // Where
    static std::optional<SpawnPlace> GetSafePositionNearStation(EngineKVO& engine,
                                                                const UniverseGameTypeInfo& gameType);
    static Ref<Unit> GetBestStationForGameType(EngineKVO& engine, const UniverseGameTypeInfo& gameType);
    static bool CanSpawnAtStation(const Unit& station);
    static bool CanSpawnGameTypeAtStation(const UniverseGameTypeInfo& gameType, const Unit& station);
    static float ScoreStationForGameTypeSpawn(const UniverseGameTypeInfo& gameType, const Unit& station);
    static float ScoreSectorForGameTypeSpawn(const UniverseGameTypeInfo& gameType, const Sector& sector);
    static SpawnPlace GetSpawnPositionForRefineryOwner(EngineKVO& engine);
    static float ScoreSectorForRefineryOwnerGameType(const Sector& sector);
    static Vector3 GetRefineryOwnerSpawnSectorPosition(Sector& sector);

    // What
    static void SpawnStartingShipsFromGameType(WorldBase& world, const UniverseGameTypeInfo& gameType,
                                               const std::vector<Ref<UniverseWorldSpawnData>>& spawnPoints);
    static void ApplySpecificGameTypeSetup(WorldBase& world, const UniverseGameTypeInfo& gameType);
    static void SetupFleetCommanderGameType(WorldBase& world);
    static void SetupRefineryGameMode(WorldBase& world);
    static void SetupFugitiveGameMode(WorldBase& world);
    static void SetupEmpireGameMode(WorldBase& world);
    static void SetupBanditsGameMode(WorldBase& world, const UniverseGameTypeInfo& gameType);
    static bool CanTakeControlOfEmpireFaction(const WorldBase& world, const Faction& faction);
    static bool ShouldAddBountyForFugitiveMode(Faction& faction);
    static float ScoreBanditFactionForSpawning(Faction& faction);

private:
    Ref<UniverseGameTypeInfo> GetChosenGameType(const UniverseScenarioData* data) const;
};
