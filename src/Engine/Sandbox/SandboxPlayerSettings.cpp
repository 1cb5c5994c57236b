/*
 * Sets, restores and stores the player's sandbox choices. One table, ForEachChoice, ties each
 * stored key to a choice and to the SandboxSettings member that holds its default, and Reset, Load
 * and Save all walk it with their own action. The size of the universe is handled apart, because
 * it is kept as an index into SectorCounts while its default is a reference to an entry. Reset
 * changes only memory, so Save has to be called for the choices to reach the store.
 */
#include "Engine/Sandbox/SandboxPlayerSettings.h"

#include "Engine/Application/StoredOption.h"
#include "Engine/Sandbox/SandboxSettings.h"
#include "Utils/CollectionExtensions.h"

namespace {

// The value under this key is a position in SectorCounts, so reordering that list changes which
// size a stored value means.
constexpr const char* SectorCountKey = "sandbox_num_sectors";

// Calls visit(key, choice, member that holds its default) for every choice but the size of the universe.
template <class Choices, class Visit>
void ForEachChoice(Choices& choices, Visit visit) {
    // A new choice needs a line here, or Reset, Load and Save will all pass it over. A renamed key
    // no longer finds what was saved under the old one.
    visit("sandbox_discover_all_sectors", choices.DiscoverAllSectors, &SandboxSettings::DefaultDiscoverAllSectors);
    visit("sandbox_discover_everything", choices.DiscoverEverything, &SandboxSettings::DefaultDiscoverEverything);
    visit("sandbox_max_wormholes", choices.GenerationMaxWormholes, &SandboxSettings::GenerationDefaultMaxWormholes);
    visit("sandbox_snakiness", choices.GenerationSnakiness, &SandboxSettings::GenerationDefaultSnakiness);
    visit("sandbox_min_sector_size", choices.GenerationMinSectorSize, &SandboxSettings::GenerationDefaultMinSectorSize);
    visit("sandbox_max_sector_size", choices.GenerationMaxSectorSize, &SandboxSettings::GenerationDefaultMaxSectorSize);
    visit("sandbox_asteroid_dust_cloud_probability", choices.GenerationAsteroidDustCloudsProbability,
          &SandboxSettings::GenerationDefaultAsteroidDustCloudsProbability);
    visit("sandbox_seed_bandits", choices.FactionSeedingBanditFactions, &SandboxSettings::DefaultFactionSeedingBandits);
    visit("sandbox_seed_factions", choices.FactionSeedingNonBanditFactions,
          &SandboxSettings::DefaultFactionSeedingNonBandits);
    visit("sandbox_seed_freelancers", choices.FactionSeedingFreelancers,
          &SandboxSettings::DefaultFactionSeedingFreelancers);
    visit("sandbox_bandit_power", choices.FactionSeedingBanditPower,
          &SandboxSettings::DefaultFactionSeedingBanditPower);
    visit("sandbox_non_bandit_power", choices.FactionSeedingNonBanditPower,
          &SandboxSettings::DefaultFactionSeedingNonBanditPower);
    visit("sandbox_min_empire_factions", choices.FactionSeedingMinEmpireFactions,
          &SandboxSettings::DefaultFactionSeedingMinEmpireFactions);
    visit("sandbox_max_empire_factions", choices.FactionSeedingMaxEmpireFactions,
          &SandboxSettings::DefaultFactionSeedingMaxEmpireFactions);
    visit("sandbox_min_empire_expansion", choices.FactionSeedingMinEmpireExpansion,
          &SandboxSettings::DefaultFactionSeedingMinEmpireExpansion);
    visit("sandbox_max_empire_expansion", choices.FactionSeedingMaxEmpireExpansion,
          &SandboxSettings::DefaultFactionSeedingMaxEmpireExpansion);
    visit("sandbox_group_empire_factions", choices.FactionSeedingGroupEmpireFactions,
          &SandboxSettings::DefaultFactionSeedingGroupEmpireFactions);
    visit("sandbox_cargo_volume", choices.FactionSeedingCargoVolume,
          &SandboxSettings::DefaultFactionSeedingCargoVolume);
    visit("sandbox_permadeath", choices.Permadeath, &SandboxSettings::DefaultPermadeath);
    visit("sandbox_allow_teleporting", choices.AllowTeleporting, &SandboxSettings::DefaultAllowTeleporting);
    visit("sandbox_asteroid_respawning_enabled", choices.AsteroidRespawningEnabled,
          &SandboxSettings::DefaultAsteroidRespawningEnabled);
    visit("sandbox_asteroid_respawn_time", choices.AsteroidRespawnTime, &SandboxSettings::DefaultAsteroidRespawnTime);
    visit("sandbox_supercharged_bandits_enabled", choices.SuperchargedBanditsEnabled,
          &SandboxSettings::DefaultSuperchargedBanditsEnabled);
    // This key has no sandbox_ prefix. Load and Save share it, so it must stay as it is for stored
    // values to be found.
    visit("faction_spawning", choices.FactionSpawning, &SandboxSettings::DefaultFactionSpawning);
    visit("sandbox_respawn_on_death", choices.RespawnOnDeath, &SandboxSettings::DefaultRespawnOnDeath);
}

int DefaultSectorCountIndex(const SandboxSettings& defaults) {
    // DefaultSectorCount has to be an entry of SectorCounts for this to give its position.
    return CollectionExtensions::IndexOf(defaults.SectorCounts, defaults.DefaultSectorCount);
}

}  // namespace

// No fields are listed; the choices are kept through StoredOption instead.
DESCRIBE(SandboxPlayerSettings) {}

void SandboxPlayerSettings::Reset(const SandboxSettings& defaults) {
    GenerationNumSectorsIndex = DefaultSectorCountIndex(defaults);
    // The fallback is a pointer to a member, so defaults.*fallback reads that default from the
    // settings passed in.
    ForEachChoice(*this, [&](const char*, auto& choice, auto fallback) { choice = defaults.*fallback; });
}

void SandboxPlayerSettings::Load(const SandboxSettings& defaults) {
    const int lastSize = static_cast<int>(defaults.SectorCounts.size()) - 1;
    // The clamp keeps the index inside the current list: with 4 sizes, a stored 6 becomes 3.
    GenerationNumSectorsIndex =
        Clamp(StoredOption::Read(SectorCountKey, DefaultSectorCountIndex(defaults)), 0, lastSize);
    ForEachChoice(*this, [&](const char* key, auto& choice, auto fallback) {
        choice = StoredOption::Read(key, defaults.*fallback);
    });
    // Has to run after the loop has filled these members. A stored 1.4 becomes 1 and -0.2 becomes
    // 0.
    for (float* share : {&AsteroidRespawnTime, &FactionSeedingBanditPower, &FactionSeedingNonBanditPower})
        *share = Clamp01(*share);
}

void SandboxPlayerSettings::Save() const {
    StoredOption::Write(SectorCountKey, GenerationNumSectorsIndex);
    ForEachChoice(*this, [](const char* key, auto choice, auto) { StoredOption::Write(key, choice); });
}
