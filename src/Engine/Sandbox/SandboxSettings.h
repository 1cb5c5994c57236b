/*
 * Describes the starting point of a new sandbox game: a list of universe sizes, one of them the
 * default, and a default for each other choice. SandboxPlayerSettings reads these in Reset and
 * Load and does not change them.
 */
#pragma once

#include "Platform/Scene/Component.h"

// One of the universe sizes that the player can choose from.
class SandboxSectorCount : public Component {
    COMPONENT(SandboxSectorCount, Component)

public:
    std::string Name;
    int MinCount = 4;
    int MaxCount = 6;
};

// What a new sandbox game is like until the player chooses otherwise.
class SandboxSettings : public Component {
    COMPONENT(SandboxSettings, Component)

public:
    // Order matters, because the player's choice is stored as a position in this list.
    std::vector<Ref<SandboxSectorCount>> SectorCounts;
    // Looked up in SectorCounts to get its position, so it has to be one of those entries.
    Ref<SandboxSectorCount> DefaultSectorCount;

    // Each member from here on is paired with a player choice in ForEachChoice. Keep the two types
    // equal, or the assignment in Reset converts the value.
    bool DefaultDiscoverAllSectors = false;
    bool DefaultDiscoverEverything = false;
    int GenerationDefaultMaxWormholes = 5;
    float GenerationDefaultSnakiness = 0;
    float GenerationDefaultMinSectorSize = 0.5f;
    float GenerationDefaultMaxSectorSize = 0.7f;
    float GenerationDefaultAsteroidDustCloudsProbability = 0.75f;
    bool DefaultFactionSeedingBandits = true;
    bool DefaultFactionSeedingNonBandits = true;
    bool DefaultFactionSeedingFreelancers = true;
    float DefaultFactionSeedingBanditPower = 0.5f;
    float DefaultFactionSeedingNonBanditPower = 0.5f;
    int DefaultFactionSeedingMinEmpireFactions = 3;
    int DefaultFactionSeedingMaxEmpireFactions = 10;
    int DefaultFactionSeedingMinEmpireExpansion = 1;
    int DefaultFactionSeedingMaxEmpireExpansion = 10;
    bool DefaultFactionSeedingGroupEmpireFactions = true;
    float DefaultFactionSeedingCargoVolume = 0.5f;
    bool DefaultPermadeath = false;
    bool DefaultAllowTeleporting = true;
    bool DefaultAsteroidRespawningEnabled = true;
    float DefaultAsteroidRespawnTime = 0.5f;
    bool DefaultSuperchargedBanditsEnabled = false;
    bool DefaultFactionSpawning = true;
    bool DefaultRespawnOnDeath = true;
};
