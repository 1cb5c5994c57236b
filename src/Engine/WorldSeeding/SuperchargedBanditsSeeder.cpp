/*
 * Makes AI-run bandit factions stronger while a universe is seeded and, in a separate layer,
 * equips ships. The bandit pass handles one faction at a time in a fixed order: credits, stations
 * near home, fleets and weapons platforms at stations, then the refit. The later steps work on
 * what the earlier ones left behind, so moving the refit forward would miss the newly spawned
 * units. Station sites come from random picks followed by a search for clear space, and a station
 * is left out when that search fails.
 */
#include "Engine/WorldSeeding/SuperchargedBanditsSeeder.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Engine/WorldPopulation/WorldStationSeeder.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

// ModdedUnitSettings is not a described field, because SeedLayer fills it from the world's seed
// settings.
DESCRIBE(SuperchargedBanditsSeeder) {}
DESCRIBE(CreateShipEquipmentSeeder) {}

namespace {

// The wide clearance is for choosing a home or remote area; the smaller one is for the final spot
// of a single station within it.
constexpr float HomeClearance = 1500;
constexpr float StationClearance = 300;
constexpr float RemoteGateDistanceMultiplier = 1.1f;
constexpr int HomePositionTries = 6;

struct CombatRatingRange {
    float Min, Max;
};
// CreateNewFleets picks a row with Random::Range(0, 3), so the number of rows and that upper bound
// have to change together.
constexpr CombatRatingRange FleetStrengths[] = {{1, 4}, {1, 6}, {2, 20}};

// The test is a case-sensitive search in the faction's name, so renaming a faction can change both
// its credit bonus and its number of fleets.
bool IsSectorBanditFaction(const Faction& faction) { return faction.Name.find("Bandits") != std::string::npos; }

LayerMask StaticMask() { return GameController::Instance()->StaticNonOverlappingMask; }

// Draws a new random position on each call, which is why trying again after an empty result can
// succeed.
std::optional<Vector3> FindClearPosition(const Sector& sector, float clearance) {
    const Vector3 wanted =
        SectorExtensions::GetRandomSectorPositionOutsideGateDistance(sector, RemoteGateDistanceMultiplier);
    return PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(sector, wanted, clearance, StaticMask(), 4);
}

}  // namespace

void SuperchargedBanditsSeeder::SeedLayer(WorldBase& world) {
    const Ref<WorldSeedSettings> settings = world.Seeder->Settings;
    if (!settings || !settings->factionSeederSettings || !settings->factionSeederSettings->SuperchargedBanditsEnabled)
        return;
    LogWrapper::Trace("Seeding super-charged bandits...");
    ModdedUnitSettings = settings->ModdedUnitSettings;
    // Loops over a copy of the list, so that changes to the engine's factions during seeding
    // cannot invalidate the iteration.
    for (const Ref<Faction>& faction : std::vector(world.GetEngine()->GetFactions())) {
        if (faction && faction->factionType == FactionType::Bandit && faction->IsAIFactionType())
            SuperchargeBanditFaction(*faction);
    }
}

// Relies on SeedLayer having set ModdedUnitSettings; without it the faction still gets credits,
// stations and fleets, but no refit.
void SuperchargedBanditsSeeder::SuperchargeBanditFaction(Faction& faction) {
    const bool gang = faction.IsFreelancerOrGang();
    const int bonus =
        IsSectorBanditFaction(faction) || gang ? Random::Range(100000, 1500000) : Random::Range(7000000, 20000000);
    // The sum is made in 64 bits and capped, since a rich faction could overflow an int:
    // 2,147,000,000 plus 7,000,000 gives 2,154,000,000, which is stored as 2,147,483,647.
    faction.SetCredits(
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(faction.GetCredits()) + bonus, INT32_MAX)));

    const UnitClasses& classes = *GameController::Instance()->unitClasses;
    const Ref<Sector> home = faction.GetHomeSector();
    Vector3 homePosition;
    // Gangs and factions without a home sector skip the building but go on to the fleets,
    // platforms and refit with the stations they already own.
    if (!gang && home) {
        if (!GetFactionHomeSectorPosition(faction, homePosition)) return;
        // Decides afresh for each station. The remote search runs in about half of the calls, and
        // a failed search falls back to the home position, so the result is usable either way.
        auto nearHomeOrRemote = [&] {
            Vector3 remote;
            return Random::Value() < 0.5f && TryGetRandomPositionOutsideSectorBounds(*home, remote) ? remote
                                                                                                    : homePosition;
        };
        const int shipyards = Random::Range(1, 3);
        for (int i = 0; i < shipyards; ++i)
            TryBuildStationAtSafePosition(faction, *home, nearHomeOrRemote(), classes.Shipyard);
        for (const Ref<UnitClass>& unitClass : {classes.Lab, classes.MilitaryOutpost, classes.RepairShop}) {
            if (Random::Value() < 0.5f) TryBuildStationAtSafePosition(faction, *home, nearHomeOrRemote(), unitClass);
        }
    }

    // Read after the building step, so that new stations can receive fleets and platforms too. The
    // list is a local one, so platforms built below do not lengthen the loop.
    const std::vector<Ref<Unit>> stations = faction.GetUnitsByType(UnitType::Station);
    if (!stations.empty()) {
        CreateNewFleets(faction, stations);
        for (const Ref<Unit>& station : stations) {
            if (!station || UnitExtensions::IsMinorStation(*station) || Random::Value() >= 0.5f) continue;
            const int platforms = Maths::RandomIntWithPower(0, 4, 1.5f);
            for (int i = 0; i < platforms; ++i) {
                const std::optional<Vector3> position =
                    WorldStationSeeder::GetNewDefensiveStationSectorPosition(*station, 2);
                // A platform without a free position is dropped rather than tried again, so a
                // station may end up with fewer than were drawn.
                if (!position || !station->GetSector()) continue;
                BuildStation(faction,
                             Random::Value() < 0.5f ? classes.LightWeaponsPlatform : classes.MediumWeaponsPlatform,
                             *station->GetSector(), *position);
            }
        }
    }

    if (!ModdedUnitSettings) return;
    for (const Ref<Unit>& unit : std::vector(faction.GetUnits())) {
        if (!unit || !ModdedUnitSeeder::ShouldModUnit(*unit)) continue;
        // The bay is emptied before the unit is modded and equipped; clearing it later would throw
        // away the new equipment as well.
        if (const Ref<CargoBayComponent> cargoBay = unit->GetCargoBayComponent()) cargoBay->RemoveAllEquipment();
        ModdedUnitSeeder::ModUnit(*unit, *ModdedUnitSettings);
        ModdedUnitSeeder::AddUnitEquipment(*unit, *ModdedUnitSettings,
                                           unit->GetUnitType() == UnitType::Ship ? 0.5f : 0.2f);
    }
}

// Prefers the position stored in the faction and otherwise searches at random. A found position is
// not written back, so two calls may return different places. On failure the output is left
// untouched.
bool SuperchargedBanditsSeeder::GetFactionHomeSectorPosition(const Faction& faction, Vector3& position) {
    if (const std::optional<Vector3> stored = faction.GetHomeSectorPosition()) {
        position = *stored;
        return true;
    }
    const Ref<Sector> home = faction.GetHomeSector();
    if (!home) return false;
    for (int attempt = 0; attempt < HomePositionTries; ++attempt) {
        if (const std::optional<Vector3> found = FindClearPosition(*home, HomeClearance)) {
            position = *found;
            return true;
        }
    }
    return false;
}

// Makes a single attempt, unlike the home search, and changes the output only on success.
bool SuperchargedBanditsSeeder::TryGetRandomPositionOutsideSectorBounds(const Sector& sector, Vector3& position) {
    const std::optional<Vector3> found = FindClearPosition(sector, HomeClearance);
    if (found) position = *found;
    return found.has_value();
}

// The given position is only a starting wish: the station goes to the clear spot found for it.
// Returns an empty reference if there is none or if the class cannot be spawned.
Ref<Unit> SuperchargedBanditsSeeder::TryBuildStationAtSafePosition(Faction& faction, Sector& sector,
                                                                   Vector3 homeSectorPosition,
                                                                   Ref<UnitClass> unitClass) {
    const std::optional<Vector3> spot = PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(
        sector, homeSectorPosition, StationClearance, StaticMask(), 4);
    return spot ? BuildStation(faction, unitClass, sector, *spot) : Ref<Unit>();
}

// Does no overlap check of its own, so callers must pass a position that is already clear.
Ref<Unit> SuperchargedBanditsSeeder::BuildStation(Faction& faction, Ref<UnitClass> unitClass, Sector& sector,
                                                  Vector3 position) {
    if (!unitClass || !unitClass->UnitPrefab) return {};
    const Ref<Unit> station =
        WorldHelper::SpawnUnitAndInstallComponents(*unitClass->UnitPrefab, sector, position, true, false);
    if (station) station->SetFaction(faction);
    return station;
}

// Places each fleet at a randomly chosen station, so one station may get several fleets and
// another none. The list must not be empty.
void SuperchargedBanditsSeeder::CreateNewFleets(Faction& faction, const std::vector<Ref<Unit>>& stations) {
    const int spread = Maths::RandomIntWithPower(1, 6, 1);
    const int fleets = IsSectorBanditFaction(faction) ? 1 : spread;
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    for (int i = 0; i < fleets; ++i) {
        const Ref<Unit> station = CollectionExtensions::GetRandom(stations);
        const CombatRatingRange strength = FleetStrengths[Random::Range(0, 3)];
        const int count = Maths::RandomIntWithPower(3, 8, 1.2f);
        // A missing station or sector uses up this turn of the loop, so fewer fleets may appear
        // than were drawn.
        if (!station || !station->GetSector()) continue;
        const float distance = Random::Range(200.0f, 400.0f);
        const Vector3 spawnPoint = station->GetSectorPosition() + Maths::RandomXZDirection() * distance;
        const std::vector<Ref<Unit>> ships =
            SpawnUtils::SpawnCombatShips(faction, *station->GetSector(), spawnPoint, count, strength.Min, strength.Max);
        // Without a faction AI the spawned ships stay in the sector but are not formed into a
        // fleet and get no pilots here.
        if (!ships.empty() && ai)
            ai->CreateFleetAndNpcPilotsForUnits(ai->GetFleetPrefab(), ai->GetPilotPrefab(), ships);
    }
}

// Takes its settings from the current game settings, not from the world's seeder, so it does not
// depend on the bandit switch.
void CreateShipEquipmentSeeder::SeedLayer(WorldBase& world) {
    LogWrapper::Trace("Seeding ship equipment...");
    const Ref<ModdedUnitSeederSettings> settings = GameSettings::Current().ModdedUnitSettings;
    if (!settings) return Log::Error("{0}: the game settings have no modded unit settings", GetObject().GetName());
    // Both lists are copied before the loops, so that equipping a ship cannot disturb the
    // iteration.
    for (const Ref<Sector>& sector : std::vector(world.GetEngine()->GetSectors()))
        for (const Ref<Unit>& ship : std::vector(sector->GetUnitsByType(UnitType::Ship)))
            ModdedUnitSeeder::AddUnitEquipment(*ship, *settings, 0.5f);
}
