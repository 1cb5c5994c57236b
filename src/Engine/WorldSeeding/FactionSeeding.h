#pragma once

#include "Common/Factions/FactionType.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"

class Faction;
class FactionIntelSeederSettings;
class FactionSpawnerSpawnType;
class Sector;

// Which kinds of faction a new universe gets, and how strong they start.
class FactionSeederSettings : public Component {
    COMPONENT(FactionSeederSettings, Component)

public:
    bool SeedNonBanditFactions = true;
    bool SeedBanditFactions = true;
    bool SeedFreelancers = true;
    float BanditPower01 = 0.5f;     // more and richer bandits the higher
    float NonBanditPower01 = 0.5f;  // richer factions the higher
    bool SuperchargedBanditsEnabled = false;

    float GetNonBanditCreditsPower(float basePower) const;
    float GetBanditCreditsPower(float basePower) const;
};

// Creates the AI factions of a new universe from the spawner's kinds, with homes and starting credits.
class FactionSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionSeeder, Component)

public:
    Ref<FactionSeederSettings> Settings;
    std::vector<FactionType> SpecificFactionTypes;
    std::vector<FactionType> ExcludeSpecificFactionTypes;

    void SeedLayer(WorldBase& world) override;
    Ref<Faction> SeedFaction(FactionSpawnerSpawnType& spawnType, Sector& homeSector);
    float GetSeedCountMultiplier(const FactionSpawnerSpawnType& spawnType) const;

    static void SetSeededFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction,
                                        const FactionSeederSettings& settings);
    static void SetSeededFactionCredits(const FactionSpawnerSpawnType& spawnType, Faction& faction, float creditPower);
    static void SetFactionCredits(Faction& faction, const FactionSpawnerSpawnType& spawnType, float power,
                                  int minCredits, int maxCredits);
};

class CreateEmpireFactionsSeederSettings : public Component {
    COMPONENT(CreateEmpireFactionsSeederSettings, Component)

public:
    bool GroupEmpireFactions = true;  // homes near existing territory and away from the fringe
    float MinExpansion = 0;           // sectors each empire expands into
    float MaxExpansion = 0.05f;
    float ExpansionPower = 2;
    float MinNumFactionsPerSector = 0.1f;
    float MaxNumFactionsPerSector = 0.5f;
    float NumFactionsPerSectorPower = 4;
    Ref<FactionSpawnerSpawnType> EmpireSpawnType;
    int MinSectorDistanceBetweenFactions = 3;  // jumps
    int MinFactions = 3;
    int MaxFactions = 10;
    float MaxTotalEmpireControlledSectorsLower = 0.2f;  // share of all sectors
    float MaxTotalEmpireControlledSectorsUpper = 0.6f;
    float MaxTotalEmpireControlledSectorsPower = 2;
    bool PrioritizeSpecialFactions = false;
    std::vector<Ref<Faction>> SpecialFactionPrefabs;
};

// Founds the empires: homes far apart, territory grown sector by sector, and a headquarters in every sector held.
class CreateEmpireFactionsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateEmpireFactionsSeeder, Component)

public:
    Ref<CreateEmpireFactionsSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    std::vector<Ref<Faction>> CreateEmpireFactions(int count, std::vector<Ref<Faction>>& specialEmpireFactions,
                                                   Ref<FactionIntelSeederSettings> intelSettings);
    Ref<Faction> CreateEmpireFactionAndSetup(std::vector<Ref<Faction>>& specialEmpireFactions,
                                             Ref<FactionIntelSeederSettings> intelSettings);
    Ref<Sector> FindHomeSectorForEmpireFaction() const;
    bool CanBeHomeSectorForEmpire(const Sector& sector) const;
    float GetSectorScoreAsHomeSectorForEmpire(const Sector& sector) const;
    static int MinDistanceFromSectorToControlledSector(const Sector& sector);
    void ExpandEmpireFactions(const std::vector<Ref<Faction>>& factions, int maxControlledSectors);
    static void BuildStationsInControlledSectors(const std::vector<Ref<Faction>>& empireFactions);
    static void BuildStationsInControlledSectors(Faction& faction);

private:
    Ref<WorldBase> world;
};

class CreateStationsSeederSettings : public Component {
    COMPONENT(CreateStationsSeederSettings, Component)
};

// Spends part of each AI faction's credits on stations, as its AI would have built them.
class CreateStationsSeeder : public Component, public ISeedingLayer {
    COMPONENT(CreateStationsSeeder, Component)

public:
    Ref<CreateStationsSeederSettings> Settings;
    std::vector<FactionType> SpecificFactionTypes;
    std::vector<FactionType> ExcludeSpecificFactionTypes;

    void SeedLayer(WorldBase& world) override;
    void SeedStations();
    static float GetMaxCreditsSpendOnStationsMultiplier(const Faction& faction);
};
