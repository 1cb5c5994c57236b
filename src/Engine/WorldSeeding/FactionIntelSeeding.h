#pragma once

#include <set>

#include "Common/Factions/FactionType.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"

class Faction;
class Sector;
class Unit;

// How much a faction of a new universe knows of its surroundings.
class FactionIntelSeederSettings : public Component {
    COMPONENT(FactionIntelSeederSettings, Component)

public:
    int MaxDiscoveryDistance = 4;  // jumps from home beyond which no gate is entered
    int MinWormholeDiscoveryDistance = 2;
    float ProbabilityOfDiscoveringOtherFaction = 0.15f;
    float StationProbability = 0.8f;
    float CargoProbability = 0.5f;
    float WormholeDiscoveryCost = 0.02f;
    float WormholeEntryCost = 0.05f;
    float MinBaseStaticIntel = 1.6f;
    float MaxBaseStaticIntel = 2;
    float BaseStaticIntelPower = 1.5f;
    float MinBaseNonStaticIntel = 1.6f;
    float MaxBaseNonStaticIntel = 2;
    float BaseNonStaticIntelPower = 1.5f;
    float FreelancerIntelMultiplier = 0.5f;
    float MaxStaticIntelSectorRandomness = 10;
};

// Two walks out from a faction's home sector: one over sectors, gates and asteroids on a budget, one over stations
// and cargo through what the faction already knows.
namespace WorldSeederUnitDiscovery {
void SeedFactionStaticIntel(Faction& faction, Ref<Sector> homeSector, const FactionIntelSeederSettings& settings,
                            float intelMultiplier, const std::vector<Ref<Unit>>& excludeUnits);
void SeedFactionUnitIntel(Faction& faction, Ref<Sector> homeSector, const FactionIntelSeederSettings& settings,
                          float intelMultiplier, const std::vector<Ref<Unit>>& excludeUnits);
float GetSeedBaseStaticIntelValue(const Faction& faction, const FactionIntelSeederSettings& settings);
float GetSeedBaseNonStaticIntelValue(const Faction& faction, const FactionIntelSeederSettings& settings);
float GetProbabilityOfDiscoveringAnyAsteroidsInSector(const Faction& faction, const Sector& sector);
float GetProbabilityOfDiscoveringAsteroidInSector(const Faction& faction, const Sector& sector);
float GetStationDiscoveryProbabilityMultiplier(const Unit& station);
float GetDiscoveryProbabilityBasedOnDistanceFromSectorOrigin(const Unit& unit);
float CalculateSectorVisitPriority(const Faction& faction, Sector& sector, const FactionIntelSeederSettings& settings);
}  // namespace WorldSeederUnitDiscovery

// Sectors, gates, planets and asteroids around each faction's home.
class FactionStaticIntelSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionStaticIntelSeeder, Component)

public:
    Ref<FactionIntelSeederSettings> Settings;
    std::vector<FactionType> SpecificFactionTypes;
    std::vector<FactionType> ExcludeSpecificFactionTypes;
    float IntelMultiplier = 1;
    std::vector<Ref<Unit>> UnitExclusions;

    void SeedLayer(WorldBase& world) override;
};

// Stations, ships and cargo that each faction would have met.
class FactionIntelSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionIntelSeeder, Component)

public:
    Ref<FactionIntelSeederSettings> Settings;
    std::vector<FactionType> ExcludeFactionTypes;
    float IntelMultiplier = 1;
    std::vector<Ref<Unit>> Exclusions;

    void SeedLayer(WorldBase& world) override;
    void SeedFactionIntel(WorldBase& world);
    void SeedFactionIntel(WorldBase& world, Faction& faction);
};

// Which factions know of which other factions.
class FactionOnFactionIntelSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionOnFactionIntelSeeder, Component)

public:
    std::vector<FactionType> ExcludeFactionTypes;  // kept for scenes; not read

    void SeedLayer(WorldBase& world) override;
    static bool ShouldFactionKnowOfOtherFaction(Faction& faction, Faction& other);
};

// Shared by the layers that act per faction: whole type values, not flags.
bool PassesFactionTypeLists(FactionType type, const std::vector<FactionType>& specific,
                            const std::vector<FactionType>& excluded);

// Complete knowledge for the factions that a scenario names, or of the static universe only.
class FactionFullIntelSeeder : public Component, public ISeedingLayer {
    COMPONENT(FactionFullIntelSeeder, Component)

public:
    std::vector<Ref<Faction>> Factions;
    bool StaticOnly = false;

    void SeedLayer(WorldBase& world) override;
};

// Every faction knows everything.
class AllFactionsDiscoverEverythingSeeder : public Component, public ISeedingLayer {
    COMPONENT(AllFactionsDiscoverEverythingSeeder, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Unit intel for the factions that a scenario names.
class FactionIntelSeederSpecificFactions : public Component, public ISeedingLayer {
    COMPONENT(FactionIntelSeederSpecificFactions, Component)

public:
    std::vector<Ref<Faction>> Factions;
    std::vector<Ref<Unit>> Exclusions;
    float IntelMultiplier = 1;

    void SeedLayer(WorldBase& world) override;
    void SeedFactionIntel(WorldBase& world);
    void SeedFactionIntel(WorldBase& world, Faction& faction);
};

// Static intel for the factions that a scenario names.
class FactionStaticIntelSeederSpecificFactions : public Component, public ISeedingLayer {
    COMPONENT(FactionStaticIntelSeederSpecificFactions, Component)

public:
    std::vector<Ref<Faction>> SpecificFactions;
    std::vector<Ref<Unit>> UnitExclusions;
    float IntelMultiplier = 1;
    Ref<FactionIntelSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
};
