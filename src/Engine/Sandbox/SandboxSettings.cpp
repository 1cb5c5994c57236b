/*
 * Lists the schema fields of the universe sizes and of the default settings. The list of sizes and
 * the default size are marked required; the other members are plain fields whose initial values
 * stand in the header.
 */
#include "Engine/Sandbox/SandboxSettings.h"

DESCRIBE(SandboxSectorCount) { schema.Fields(FIELD(Name), FIELD(MinCount), FIELD(MaxCount)); }

DESCRIBE(SandboxSettings) {
    // SandboxPlayerSettings looks up the default size in SectorCounts and reads the other members
    // as defaults for the player's choices, so a default added to the class belongs here and in
    // the ForEachChoice table.
    schema.Fields(REQUIRED(SectorCounts), REQUIRED(DefaultSectorCount), FIELD(DefaultDiscoverAllSectors),
                  FIELD(DefaultDiscoverEverything), FIELD(GenerationDefaultMaxWormholes),
                  FIELD(GenerationDefaultSnakiness), FIELD(GenerationDefaultMinSectorSize),
                  FIELD(GenerationDefaultMaxSectorSize), FIELD(GenerationDefaultAsteroidDustCloudsProbability),
                  FIELD(DefaultFactionSeedingBandits), FIELD(DefaultFactionSeedingNonBandits),
                  FIELD(DefaultFactionSeedingFreelancers), FIELD(DefaultFactionSeedingBanditPower),
                  FIELD(DefaultFactionSeedingNonBanditPower), FIELD(DefaultFactionSeedingMinEmpireFactions),
                  FIELD(DefaultFactionSeedingMaxEmpireFactions), FIELD(DefaultFactionSeedingMinEmpireExpansion),
                  FIELD(DefaultFactionSeedingMaxEmpireExpansion), FIELD(DefaultFactionSeedingGroupEmpireFactions),
                  FIELD(DefaultFactionSeedingCargoVolume), FIELD(DefaultPermadeath), FIELD(DefaultAllowTeleporting),
                  FIELD(DefaultAsteroidRespawningEnabled), FIELD(DefaultAsteroidRespawnTime),
                  FIELD(DefaultSuperchargedBanditsEnabled), FIELD(DefaultFactionSpawning),
                  FIELD(DefaultRespawnOnDeath));
}
