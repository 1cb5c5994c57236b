/*
 * Holds the choices for a new sandbox game as plain public fields, which Load fills from the store
 * with the given defaults as fallback, Reset fills from the defaults alone, and Save writes out.
 */
#pragma once

#include "Platform/Scene/Component.h"

class SandboxSettings;

// The player's choices for a new sandbox game, remembered between runs.
class SandboxPlayerSettings : public Component {
    COMPONENT(SandboxPlayerSettings, Component)

public:
    // A position in SandboxSettings::SectorCounts, not a number of sectors.
    int GenerationNumSectorsIndex = 0;
    // The initial values from here on last only until Reset or Load. Some differ from the defaults
    // used there, such as -1 here and 5 in SandboxSettings.
    int GenerationMaxWormholes = -1;
    float GenerationSnakiness = 0;
    float GenerationMinSectorSize = 0;
    float GenerationMaxSectorSize = 0;
    float GenerationAsteroidDustCloudsProbability = 0.75f;
    bool FactionSeedingBanditFactions = true;
    bool FactionSeedingNonBanditFactions = true;
    bool FactionSeedingFreelancers = true;
    float FactionSeedingBanditPower = 0.5f;
    float FactionSeedingNonBanditPower = 0.5f;
    int FactionSeedingMinEmpireFactions = 5;
    int FactionSeedingMaxEmpireFactions = 10;
    int FactionSeedingMinEmpireExpansion = 3;
    int FactionSeedingMaxEmpireExpansion = 10;
    bool FactionSeedingGroupEmpireFactions = true;
    float FactionSeedingCargoVolume = 0.5f;
    bool DiscoverAllSectors = false;
    bool DiscoverEverything = false;
    bool Permadeath = false;
    bool AllowTeleporting = true;
    bool AsteroidRespawningEnabled = true;
    float AsteroidRespawnTime = 0.5f;
    bool SuperchargedBanditsEnabled = true;
    bool FactionSpawning = true;
    bool RespawnOnDeath = true;

    // Leaves the store as it was until Save is called.
    void Reset(const SandboxSettings& defaults);
    void Load(const SandboxSettings& defaults);
    void Save() const;  // does not flush the store
};
