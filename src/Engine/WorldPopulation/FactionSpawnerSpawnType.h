#pragma once

#include "Platform/Scene/Component.h"

class AvatarProfile;
class FactionTypeInfo;
class PilotRankingSystem;

// Which sectors count when the number of factions of a kind is worked out.
enum class FactionSpawnNumFactionsCountType {
    PerSector = 0,
    PerControlledSector = 1,
    PerControlledPlanetarySector = 2,
    PerUncontrolledSector = 3,
};
ENUM_NAMES(FactionSpawnNumFactionsCountType, PerSector, PerControlledSector, PerControlledPlanetarySector,
           PerUncontrolledSector)

// One kind of NPC faction: how many the universe wants, how rich it starts, and the ranges from which its personality
// and AI tuning are drawn. The seeding layers and the spawner both create factions from these.
class FactionSpawnerSpawnType : public Component {
    COMPONENT(FactionSpawnerSpawnType, Component)

public:
    std::vector<Ref<AvatarProfile>> PersonAvatarProfiles;
    double MinTimeBeforeSpawn = 0;  // scenario seconds
    bool SeedOnNewGame = true;
    bool CanSpawnDuringGame = true;
    bool ShouldHaveBountyBoard = false;
    float SeedCountMultiplier = 1;  // negative: drawn from the range below
    float MinSeedCountMultiplier = 0.5f;
    float MaxSeedCountMultiplier = 1;
    float MinPreferenceToPlaceBounty = 0;
    float MaxPreferenceToPlaceBounty = 1;
    float SeedCreditsPower = 2;
    int MinSeedCredits = 5000;
    int MaxSeedCredits = 30000;
    float SpawnCreditsPower = 2;
    int MinSpawnCredits = 5000;
    int MaxSpawnCredits = 30000;
    float MaxSpendOfSeededStations = 0.5f;
    int MinCreditsPerControllingFactionOwnedSectors = 0;
    int MaxCreditsPerControllingFactionOwnedSectors = 0;
    int MinSectorsBeforeSpawn = 0;
    float SpawnPriority = 1;
    float NumFactionsPerSector = 1;
    FactionSpawnNumFactionsCountType NumFactionsCountType = FactionSpawnNumFactionsCountType::PerSector;
    Ref<FactionTypeInfo> TypeInfo;
    int MinShipsInGroup = 1;
    int MaxShipsInGroup = 1;
    float MinVirtue = 0;
    float MaxVirtue = 1;
    float VirtueRandomPower = 1;
    float MinAggresion = 0;
    float MaxAggresion = 1;
    float AggressionRandomPower = 1;
    std::string CustomUnitDesignation;
    float LargeShipPreferenceLower = 0.25f;
    float LargeShipPreferenceUpper = 0.5f;
    float LargeShipPreferencePower = 1;
    float CloakShipPreferenceLower = 1;
    float CloakShipPreferenceUpper = 1;
    float CloakShipPreferencePower = 1;
    int MinFixedShipCount = -1;  // negative: no fixed count
    int MaxFixedShipCount = -1;
    bool BuildShips = true;
    bool IsBarOwner = false;
    int MaxJumpDistanceFromHomeSector = -1;  // negative: no limit
    int MaxStationBuildDistanceFromHomeSector = -1;
    float MinStaticIntel = 1;
    float MaxStaticIntel = 1;
    float MinNonStaticIntel = 1;
    float MaxNonStaticIntel = 1;
    float MinPreferenceToBuildStations = 0;
    float MaxPreferenceToBuildStations = 1;
    int MinDailyIncome = 0;
    int MaxDailyIncome = 0;
    float SectorControlLikelihood = 0.05f;
    Ref<PilotRankingSystem> pilotRankingSystem;
    std::vector<Ref<PilotRankingSystem>> PilotRankingSystems;  // one is drawn when there is no single one
    float MinOffensiveStance = 0.25f;
    float MaxOffensiveStance = 1;
    float OffensiveStancePower = 1;
    float MinNpcCombatEfficiency = 0.2f;
    float MaxNpcCombatEfficiency = 1;
    float MinPreferenceToHaveAmmo = 0.25f;
    float MaxPreferenceToHaveAmmo = 0.75f;
    float PreferenceToHaveAmmoPower = 1;

    bool IsFreelancer() const { return MinFixedShipCount == 1 && MaxFixedShipCount == 1; }
};
