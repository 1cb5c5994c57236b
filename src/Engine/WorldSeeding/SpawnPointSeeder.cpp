/*
 * Starts the player in a new universe game: settles the starting role, finds a place that suits
 * it, creates spawn points there, spawns the role's ships and then applies what some roles need on
 * top, such as a refinery, bounties or control of another faction. SeedLayer drives these steps,
 * and their order matters, since the role setup works on the local player, faction and ships that
 * the earlier steps provide. Places and factions are picked by highest score, with a random share
 * in each score so that close candidates can trade places.
 */
#include "Engine/WorldSeeding/SpawnPointSeeder.h"

#include <stdexcept>

#include "Engine/Application/GameController.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionControlUtil.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/UniverseWorld.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Text/Format.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE(SpawnPointSeederSettings) { schema.Fields(FIELD(GameTypeInfos)); }

DESCRIBE(SpawnPointSeeder) {}

namespace {

// Only ships and stations are looked at, and units without a faction are passed over.
bool HasBandits(const Sector& sector) {
    for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
        for (const Ref<Unit>& unit : sector.GetUnitsByType(type)) {
            if (unit->GetFaction() && unit->GetFaction()->factionType == FactionType::Bandit) return true;
        }
    }
    return false;
}

int CountStationsOfPurpose(const Sector& sector, StationPurpose purpose) {
    return sector.GetCountOfStationPurpose(purpose);
}

Vector3 FreePlace(const Sector& sector, Vector3 wanted, float radius, LayerMask mask) {
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(sector, wanted, radius, mask, 4);
}

// The first unit of the faction that is a ship.
Ref<Unit> FirstShipOf(const Faction& faction) {
    for (const Ref<Unit>& unit : faction.GetUnits()) {
        if (unit && unit->GetUnitType() == UnitType::Ship) return unit;
    }
    return {};
}

// Beside the faction's most expensive station in its home sector, facing it.
void MoveShipToFactionHome(Unit& ship, Faction& faction) {
    const Ref<Sector> home = faction.GetHomeSector();
    // Without a home sector the ship stays where it is.
    if (!home) return;
    Ref<Unit> best;
    for (const Ref<Unit>& unit : faction.GetUnits()) {
        // The class is checked here because its price is compared below and its shield radius sets
        // the distance at the end.
        if (!unit || unit->GetUnitType() != UnitType::Station || unit->GetSector() != home || !unit->GetUnitClass())
            continue;
        if (!best || unit->GetUnitClass()->SaleCost > best->GetUnitClass()->SaleCost) best = unit;
    }
    // The ship changes sector first, because the position worked out below is a local one within
    // the home sector.
    ship.SetSector(home);
    // The gap grows with the station's shield ring: a radius of 100 gives 70 + 150 = 220 units
    // along negative z. With no station at home, the sector's origin is the place asked for.
    const Vector3 wanted =
        best ? best->GetSectorPosition() + Vector3{0, 0, -(70 + 1.5f * best->GetUnitClass()->GetShieldRingRadius())}
             : Vector3{};
    const Vector3 position = FreePlace(*home, wanted, 70, GameController::Instance()->NonOVerlappingUnitsMask);
    ship.GetObject().SetLocalPosition(position);
    // Uses the position that was found rather than the one asked for, so the ship still faces the
    // station after being shifted to a free place.
    if (best) ship.GetObject().SetLocalRotation(LookRotation(best->GetSectorPosition() - position));
}

void ReleaseFactionBounties(Faction& faction) {
    // Works on a copy, so the loop holds even if releasing a bounty alters the faction's list of
    // people.
    for (const Ref<Person>& person : std::vector(faction.GetPeople())) {
        if (person) BountyHelper::ReleaseBountiesOnPerson(*person);
    }
}

void RepairFaction(Faction& faction) {
    // Repair is the last step of a takeover, so a failure is logged here instead of breaking off a
    // start that is otherwise complete.
    try {
        FactionExtensions::RepairAllUnits(faction);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

}  // namespace

Ref<UniverseGameTypeInfo> SpawnPointSeeder::GetChosenGameType(const UniverseScenarioData* data) const {
    // The player's own choice comes first, then the first role on offer. An empty result means
    // there is neither, and the caller then stops before changing the world.
    if (data && data->GameTypeInfo) return data->GameTypeInfo;
    if (Settings && !Settings->GameTypeInfos.empty()) return Settings->GameTypeInfos.front();
    return {};
}

// Only a universe game has starting roles, and only universe start data chooses one: anything else fails the start.
void SpawnPointSeeder::SeedLayer(WorldBase& world) {
    // Has to be set before GetChosenGameType runs, which falls back on the roles listed in these
    // settings.
    Settings = world.Seeder->Settings->spawnPointSeederSettings;
    LogWrapper::Trace("Create spawn points...");
    const auto* universe = dynamic_cast<const UniverseWorld*>(&world);
    if (!universe) throw std::logic_error("The spawn point layer seeds universe games only");
    const std::shared_ptr<UniverseScenarioData> data = universe->GetUniverseScenarioData();
    const Ref<UniverseGameTypeInfo> gameType = GetChosenGameType(data.get());
    if (!gameType) return Log::Error("{0}: no starting role was chosen and none is offered", GetObject().GetName());
    EngineKVO& engine = *world.GetEngine();

    // Filled in by CreateSpawnPoints. It stays empty for refinery owners and when no station
    // suited the role, and then no opinion bonus is given.
    Ref<Unit> spawnStation;
    const std::vector<Ref<UniverseWorldSpawnData>> spawnPoints = CreateSpawnPoints(*gameType, spawnStation);
    // The local faction and person are read after this line, so that a player created here is
    // already in place when credits, opinion and name are set.
    if (!engine.GetLocalPlayer()) engine.SetLocalPlayer(world.SpawnNewPlayer());
    const Ref<Faction> local = engine.GetLocalFaction();
    if (spawnStation && spawnStation->GetFaction() && local) {
        spawnStation->GetFaction()->ChangeOpinion(local, Random::Range(gameType->MinBonusWithSpawnedStationFaction,
                                                                       gameType->MaxBonusWithSpawnedStationFaction));
    }
    Log::Info("Loading the {0} game type", gameType->GetObject().GetName());
    if (local) local->SetCredits(gameType->StartingCredits);
    if (const Ref<Person> person = engine.GetLocalPerson()) {
        person->CustomName =
            data && !data->PilotName.empty() ? data->PilotName : GameController::Instance()->DefaultPilotName;
        // Comes after CustomName is set, so that the refresh works from the new name.
        person->RefreshName();
    }
    // Runs last because the role setup inside it may switch the player to another faction, while
    // the credits and opinion above are meant for the faction the player begins in.
    SpawnStartingShipsFromGameType(world, *gameType, spawnPoints);
}

std::vector<Ref<UniverseWorldSpawnData>> SpawnPointSeeder::CreateSpawnPoints(const UniverseGameTypeInfo& gameType,
                                                                             Ref<Unit>& spawnStation) const {
    EngineKVO& engine = *EngineKVO::Instance();
    std::optional<SpawnPlace> place;
    if (gameType.GameType == UniverseGameType::RefineryOwner) {
        place = GetSpawnPositionForRefineryOwner(engine);
    } else {
        place = GetSafePositionNearStation(engine, gameType);
    }
    // Two kinds of failure meet here: the station search returns no place at all, while the
    // refinery search returns a place without a sector.
    if (!place || !place->sector) {
        Log::Error("SpawnPointSeeder: Failed to determine spawn position for game type: {0}",
                   gameType.GetObject().GetName());
        return {};
    }
    spawnStation = place->station;
    std::vector<Ref<UniverseWorldSpawnData>> points;
    // One point for each unit of the role, so an index stored on a point is within SpawnUnits.
    for (int i = 0; i < static_cast<int>(gameType.SpawnUnits.size()); ++i) {
        const Ref<UniverseWorldSpawnData> point = NewSceneObject<UniverseWorldSpawnData>(place->sector->GetObject());
        point->GetObject().SetName(Format("Spawn point {0}", i));
        point->PlayerVirtue = gameType.DefaultVirtue;
        point->GetObject().SetLocalRotation(place->rotation);
        // The points form a row to the side as seen from the place's own rotation, 30 units apart.
        // Point 0 lies on the place itself and point 2 lies 60 units along the rotated x axis.
        point->GetObject().SetLocalPosition(place->position +
                                            place->rotation * Vector3{30.0f * static_cast<float>(i), 0, 0});
        point->SpawnedUnitIndex = i;
        point->GameTypeInfo = Ref(gameType);
        points.push_back(point);
    }
    return points;
}

std::optional<SpawnPointSeeder::SpawnPlace> SpawnPointSeeder::GetSafePositionNearStation(
    EngineKVO& engine, const UniverseGameTypeInfo& gameType) {
    const GameController& game = *GameController::Instance();
    if (const Ref<Unit> station = GetBestStationForGameType(engine, gameType)) {
        Sector& sector = *station->GetSector();
        // The class can be read without a check because CanSpawnAtStation has already turned down
        // stations that lack one. A shield ring radius of 40 gives 70 + 60 = 130 units.
        const float distance = 70 + 1.5f * station->GetUnitClass()->GetShieldRingRadius();
        // A random turn about the vertical axis decides on which side of the station the player
        // starts.
        const Quaternion turn = Euler(0, Random::Range(0.0f, 360.0f), 0);
        const Vector3 wanted = station->GetSectorPosition() + turn * Vector3{0, 0, -distance};
        const Vector3 position = FreePlace(sector, wanted, 70, game.StationsMask);
        const Quaternion facing = LookRotation(station->GetSectorPosition() - position);
        // Starts from facing the station and swings up to 40 degrees to either side, so the
        // station is ahead but seldom dead centre.
        const Quaternion rotation = Euler(0, Random::Range(-40.0f, 40.0f), 0) * facing;
        return SpawnPlace{station, sector, position, rotation};
    }
    const std::vector<Ref<Sector>>& sectors = engine.GetSectors();
    // Checked before the draw, since there would be no valid index into an empty list.
    if (sectors.empty()) return std::nullopt;
    const Ref<Sector> sector = sectors[Random::Range(0, static_cast<int>(sectors.size()))];
    // With no suitable station, the start is near the origin of a random sector. The station is
    // left empty, which tells SeedLayer that there is no owner whose opinion should change.
    return SpawnPlace{{}, sector, FreePlace(*sector, {}, 100, game.NonOVerlappingUnitsMask), Quaternion{}};
}

Ref<Unit> SpawnPointSeeder::GetBestStationForGameType(EngineKVO& engine, const UniverseGameTypeInfo& gameType) {
    Ref<Unit> best;
    float bestScore = 0;
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        for (const Ref<Unit>& station : sector->GetUnitsByType(UnitType::Station)) {
            // The order matters: the first test makes sure that the station has a class and a
            // faction, and both the second test and the scoring dereference them unchecked.
            if (!CanSpawnAtStation(*station) || !CanSpawnGameTypeAtStation(gameType, *station)) continue;
            const float score = ScoreStationForGameTypeSpawn(gameType, *station);
            // Testing for an empty best lets the first candidate in even when its score is
            // negative, which penalties can cause; starting from 0 alone would turn it away.
            if (!best || score > bestScore) {
                best = station;
                bestScore = score;
            }
        }
    }
    return best;
}

bool SpawnPointSeeder::CanSpawnAtStation(const Unit& station) {
    const Ref<UnitComponentHolder> components = station.GetComponents();
    if (!components || !components->IsDockable() || !station.GetUnitClass() || !station.GetFaction()) return false;
    return station.GetUnitClass()->stationPurpose != StationPurpose::Defence;
}

bool SpawnPointSeeder::CanSpawnGameTypeAtStation(const UniverseGameTypeInfo& gameType, const Unit& station) {
    const Faction& faction = *station.GetFaction();
    // Applies whatever the role: bandits and factions hostile to everyone are ruled out as hosts
    // before the role's own wishes are looked at.
    if ((faction.AISettings && faction.AISettings->HostileWithAll) || faction.factionType == FactionType::Bandit)
        return false;
    const StationPurpose purpose = station.GetUnitClass()->stationPurpose;
    switch (gameType.GameType) {
        case UniverseGameType::Newcomer:
        case UniverseGameType::Citizen:
            return purpose == StationPurpose::TradeStation || purpose == StationPurpose::Factory ||
                   purpose == StationPurpose::Scrapyard;
        case UniverseGameType::MiningFleetCaptain:
        case UniverseGameType::Miner: return purpose == StationPurpose::Refinery;
        case UniverseGameType::RefineryOwner:
            return purpose != StationPurpose::Refinery &&
                   station.GetSector()->GetCountOfUnitType(UnitType::AsteroidCluster) > 0;
        // Roles not named above accept a station of any purpose that got this far; their
        // preferences show up only in the score.
        default: return true;
    }
}

float SpawnPointSeeder::ScoreStationForGameTypeSpawn(const UniverseGameTypeInfo& gameType, const Unit& station) {
    const Sector& sector = *station.GetSector();
    const Faction& faction = *station.GetFaction();
    const UnitClass& unitClass = *station.GetUnitClass();
    const StationPurpose purpose = unitClass.stationPurpose;
    // The sector's score holds a random share that is drawn anew for each station, so two like
    // stations in one sector can still score differently.
    float score = ScoreSectorForGameTypeSpawn(gameType, sector);
    // Security counts in proportion to the multiplier: at level 0.8 and a multiplier of 5, a role
    // that prefers secure space gains 4 and one that prefers insecure space loses 4.
    if (gameType.securityTypePreference == SecurityTypePreference::Secure)
        score += sector.SecurityLevel * gameType.SecurityTypePreferenceMultiplier;
    if (gameType.securityTypePreference == SecurityTypePreference::Insecure)
        score -= sector.SecurityLevel * gameType.SecurityTypePreferenceMultiplier;
    switch (gameType.GameType) {
        case UniverseGameType::Merchant:
        case UniverseGameType::MerchantFleetCaptain:
            if (purpose == StationPurpose::TradeStation) score += 3;
            if (purpose == StationPurpose::Factory) score += 2;
            break;
        // These bonuses add up: an illegal outpost of an outlaw faction that isn't an empire gets
        // 2 + 1.5 + 2 = 5.5.
        case UniverseGameType::Plunderer:
            if (purpose == StationPurpose::Outpost && faction.factionType != FactionType::Empire) score += 2;
            if (FactionExtensions::IsBanditOrOutlaw(faction)) score += 1.5f;
            if (!unitClass.Legal) score += 2;
            break;
        case UniverseGameType::Scavenger:
            if (purpose == StationPurpose::Scrapyard) score += 2;
            break;
        case UniverseGameType::VeteranFighter:
        case UniverseGameType::Interceptor:
            if (purpose == StationPurpose::Equipment || purpose == StationPurpose::Repair) score += 2;
            break;
        default: break;
    }
    score += gameType.SpawnLocationVirtuePreferenceMultiplier *
             (gameType.SpawnLocationVirtuePreference - faction.Virtue + 1);
    // A heavy penalty rather than a ban, so such a station can still be picked when nothing better
    // is left. With a preference of 0.5, a faction virtue of 0.49 costs 100 and a virtue of 0.5
    // costs nothing.
    if (faction.Virtue < 0.5f && gameType.SpawnLocationVirtuePreference >= 0.5f) score -= 100;
    return score;
}

float SpawnPointSeeder::ScoreSectorForGameTypeSpawn(const UniverseGameTypeInfo& gameType, const Sector& sector) {
    float score = 0;
    // Roles of decent virtue shy away from sectors with bandits by 2 to 4 points, the exact amount
    // being random.
    if (gameType.DefaultVirtue > 0.4f && HasBandits(sector)) score = -2 - 2 * Random::Value();
    const bool clusters = sector.GetCountOfUnitType(UnitType::AsteroidCluster) > 0;
    switch (gameType.GameType) {
        case UniverseGameType::Newcomer:
        case UniverseGameType::Citizen:
            // Large enough to settle the sector part of the score: a planet sector with bandits
            // still gets at least 10 - 4 = 6, while a sector without a planet gets 2 at most from
            // the random share.
            if (sector.HasPlanets()) score += 10;
            break;
        case UniverseGameType::Enforcer:
            if (sector.GetControllingFaction()) score += 2;
            break;
        case UniverseGameType::Merchant:
            if (sector.HasPlanets()) score += 2;
            if (clusters) score += 1;
            break;
        case UniverseGameType::Plunderer:
            if (!sector.GetControllingFaction()) score += 1;
            break;
        case UniverseGameType::MiningFleetCaptain:
        case UniverseGameType::Miner:
        case UniverseGameType::RefineryOwner:
            if (clusters) score += 10;
            break;
        default: break;
    }
    // The random share is worth up to 2 points, enough to overturn the small preferences above but
    // not those of 10.
    return score + 2 * Random::Value();
}

SpawnPointSeeder::SpawnPlace SpawnPointSeeder::GetSpawnPositionForRefineryOwner(EngineKVO& engine) {
    Ref<Sector> best;
    float bestScore = 0;
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        const float score = ScoreSectorForRefineryOwnerGameType(*sector);
        if (!best || score > bestScore) {
            best = sector;
            bestScore = score;
        }
    }
    // Returns a place with no sector, which CreateSpawnPoints recognises as a failure.
    if (!best) return {};
    return SpawnPlace{{}, best, GetRefineryOwnerSpawnSectorPosition(*best), Quaternion{}};
}

float SpawnPointSeeder::ScoreSectorForRefineryOwnerGameType(const Sector& sector) {
    const int clusters = sector.GetCountOfUnitType(UnitType::AsteroidCluster);
    // Having a cluster at all matters far more than how many there are: none gives 0, one gives
    // 101 and five give 105.
    float score = clusters > 0 ? static_cast<float>(clusters + 100) : 0.0f;
    // Each refinery already present takes away as much as four clusters add, which steers the
    // player away from competition.
    score -= 4 * static_cast<float>(CountStationsOfPurpose(sector, StationPurpose::Refinery));
    if (sector.SecurityLevel < 0.25f) score -= 2;
    for (const Ref<Faction>& faction : sector.GetFactionsHeadquartered()) {
        if (faction && !FactionExtensions::IsBanditOrOutlaw(*faction)) {
            score += 2;
            // The bonus is for having at least one lawful headquarters, so it is given once
            // however many there are.
            break;
        }
    }
    // Lawless sectors lose up to 10 points: an unclamped level of -0.5 costs 5, and anything from
    // -1 down costs 10.
    if (sector.UnclampedSecurityLevel < 0) score += 10 * std::max(sector.UnclampedSecurityLevel, -1.0f);
    const int jumps = sector.GetJumpDistanceToNearestControlledSector();
    // The penalty sets in with a step: three jumps cost nothing, four cost 14 and five cost 15.
    if (jumps >= 4) score -= static_cast<float>(jumps + 10);
    // With up to 8 random points, sectors that differ by a few clusters or a single refinery can
    // change places, but one with clusters normally stays ahead of one without.
    return score + 8 * Random::Value();
}

Vector3 SpawnPointSeeder::GetRefineryOwnerSpawnSectorPosition(Sector& sector) {
    Vector3 wanted;
    const std::vector<Ref<Unit>>& clusters = sector.GetUnitsByType(UnitType::AsteroidCluster);
    // Places the start inside the asteroid cluster with the least competition and danger. Scores
    // only go down from 0, so an undisturbed cluster can't be beaten, and the first of several
    // equals is kept.
    if (!clusters.empty()) {
        Ref<Unit> best;
        float bestScore = 0;
        for (const Ref<Unit>& cluster : clusters) {
            const float radius = cluster->Radius;
            float score = 0;
            for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
                if (Distance(station->GetSectorPosition(), cluster->GetSectorPosition()) > radius) continue;
                // The two deductions are separate, so a refinery owned by bandits or by a faction
                // hostile to all costs 8.
                if (station->GetUnitClass() && station->GetUnitClass()->stationPurpose == StationPurpose::Refinery)
                    score -= 4;
                const Ref<Faction> owner = station->GetFaction();
                if (owner && (owner->factionType == FactionType::Bandit ||
                              (owner->AISettings && owner->AISettings->HostileWithAll)))
                    score -= 4;
            }
            for (const Ref<Unit>& ship : sector.GetUnitsByType(UnitType::Ship)) {
                const Ref<Faction> owner = ship->GetFaction();
                // Ships without an owner are skipped before the owner is read below. Only ships
                // within the cluster's radius count, each hostile one for 1 point against 4 for a
                // station.
                if (!owner || Distance(ship->GetSectorPosition(), cluster->GetSectorPosition()) > radius) continue;
                if (owner->factionType == FactionType::Bandit ||
                    (owner->AISettings && owner->AISettings->HostileWithAll))
                    score -= 1;
            }
            if (!best || score > bestScore) {
                best = cluster;
                bestScore = score;
            }
        }
        // The list isn't empty, so a best cluster exists. The 0.9 keeps the wanted point off the
        // rim: with a radius of 1000 it lies within 900 of the centre, in the horizontal plane.
        const Vector2 offset = Random::InsideUnitCircle() * (0.9f * best->Radius);
        wanted = best->GetSectorPosition() + Vector3{offset.x, 0, offset.y};
    } else {
        // Without clusters, a random point is taken that keeps clear of the sector's edge: a half
        // size of 1000 gives coordinates between -800 and 800.
        const float half = GameSettings::Current().universeBoundsSettings->GetSectorSizeOverTwo() * 0.8f;
        wanted = {Random::Range(-half, half), 0, Random::Range(-half, half)};
    }
    return FreePlace(sector, wanted, 500, GameController::Instance()->StaticNonOverlappingMask);
}

void SpawnPointSeeder::SpawnStartingShipsFromGameType(WorldBase& world, const UniverseGameTypeInfo& gameType,
                                                      const std::vector<Ref<UniverseWorldSpawnData>>& spawnPoints) {
    // An empty list is reported but doesn't end the start: the loop does nothing and the role
    // setup still runs, its branches testing for the player, unit or faction they need.
    if (spawnPoints.empty()) Log::Error("No spawn location defined for game type {0}", EnumName(gameType.GameType));
    auto* universe = dynamic_cast<UniverseWorld*>(&world);
    if (!universe && !spawnPoints.empty()) Log::Error("Starting roles can only be spawned in a universe world");
    // Null when the world was loaded from other data, and the spawn points are then given a null
    // pointer.
    const auto scenarioData = std::dynamic_pointer_cast<UniverseScenarioData>(world.GetLastLoadedData());
    for (const Ref<UniverseWorldSpawnData>& point : spawnPoints) {
        if (!universe || !point) continue;
        const Ref<Unit> unit = point->Spawn(*universe, scenarioData.get());
        if (!unit) continue;
        // Done before the player is put aboard, so the ship is already charged when control passes
        // to them.
        if (const Ref<UnitComponentHolder> components = unit->GetComponents()) components->FullyRechargeComponents();
        if (point->IsPlayerSpawn()) universe->RespawnAtUnit(unit->GetComponents());
    }
    // Has to follow the loop, because the fleet commander and refinery setups start from the unit
    // the player was just put in.
    ApplySpecificGameTypeSetup(world, gameType);
}

void SpawnPointSeeder::ApplySpecificGameTypeSetup(WorldBase& world, const UniverseGameTypeInfo& gameType) {
    switch (gameType.GameType) {
        case UniverseGameType::FleetCommander: return SetupFleetCommanderGameType(world);
        case UniverseGameType::RefineryOwner: return SetupRefineryGameMode(world);
        case UniverseGameType::TheFugitive: return SetupFugitiveGameMode(world);
        case UniverseGameType::Empire: return SetupEmpireGameMode(world);
        case UniverseGameType::Bandits: return SetupBanditsGameMode(world, gameType);
        // The remaining roles are complete once their ships have spawned.
        default: return;
    }
}

void SpawnPointSeeder::SetupFleetCommanderGameType(WorldBase& world) {
    // The unit the player flies serves as the carrier; unless it is the player's own and can be
    // docked in, the fleet is left flying.
    const Ref<Unit> carrier = world.GetEngine()->GetPlayerUnit();
    if (!carrier || !carrier->IsOwnedByPlayer() || !carrier->GetComponents() || !carrier->GetComponents()->IsDockable())
        return;
    // Goes through a copy, so the loop doesn't rely on the faction's list staying the same while
    // ships dock. The result of each attempt is ignored, so one failure doesn't keep the others
    // from trying.
    for (const Ref<Unit>& unit : std::vector(carrier->GetFaction()->GetUnits())) {
        if (unit && unit != carrier && unit->GetUnitType() == UnitType::Ship && unit->GetComponents())
            unit->GetComponents()->TryDockInUnit(carrier);
    }
}

void SpawnPointSeeder::SetupRefineryGameMode(WorldBase& world) {
    EngineKVO& engine = *world.GetEngine();
    const Ref<Unit> local = engine.GetPlayerUnit();
    if (!local) return Log::Error("Missing player unit for refinery owner mode");
    const Ref<UnitClass> refineryClass = GameController::Instance()->unitClasses->Refinery;
    if (!refineryClass || !refineryClass->UnitPrefab)
        return Log::Error("Cannot setup refinery owner game type. Refinery parts not defined");
    Sector& sector = *local->GetSector();
    // Aims 200 units ahead of the player's ship, along the direction it is facing.
    const Vector3 ahead = local->GetSectorPosition() + local->GetObject().GetLocalRotation() * Vector3{0, 0, 200};
    const Ref<Unit> refinery = WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        *refineryClass->UnitPrefab, sector, ahead, refineryClass->GetShieldRingRadius(), false, false);
    if (!refinery) return;
    // The refinery takes the player's faction before its construction is announced at the end, so
    // whoever is notified finds the right owner.
    refinery->SetFaction(local->GetFaction());
    int k = 0;
    for (const Ref<Unit>& ship : std::vector(local->GetFaction()->GetUnits())) {
        if (!ship || ship->GetUnitType() != UnitType::Ship || ship->GetSector() != Ref(&sector) || ship->IsDocked())
            continue;
        // Lines the ships up 100 units from the refinery on the negative z side, 40 apart: the
        // first at x offset 0, the third at 80. They are moved because the refinery may have ended
        // up elsewhere than the point asked for.
        const Vector3 position = refinery->GetSectorPosition() + Vector3{40.0f * static_cast<float>(k), 0, -100};
        ship->GetObject().SetLocalPosition(position);
        ship->GetObject().SetLocalRotation(LookRotation(refinery->GetSectorPosition() - position));
        // Counts only the ships that were moved, so docked ships and those in other sectors leave
        // no gaps in the row.
        ++k;
    }
    engine.NotifyUnitConstructionFinished(*refinery, true);
}

void SpawnPointSeeder::SetupFugitiveGameMode(WorldBase& world) {
    EngineKVO& engine = *world.GetEngine();
    const Ref<Person> fugitive = engine.GetLocalPerson();
    const Ref<Faction> local = engine.GetLocalFaction();
    if (!fugitive || !local) return;
    // A copy, so that shuffling it leaves the engine's own order alone. The shuffle makes it a
    // matter of chance which factions are after the player when more than five qualify.
    std::vector<Ref<Faction>> factions = engine.GetFactions();
    CollectionExtensions::Shuffle(factions);
    int boards = 0;
    for (const Ref<Faction>& faction : factions) {
        if (boards >= 5) break;
        if (!faction || !ShouldAddBountyForFugitiveMode(*faction)) continue;
        const Ref<FactionBountyBoard> board = faction->GetNearestBountyBoardToHomeSector();
        if (!board) continue;
        // Only factions with a bounty board use up one of the five places; those without one are
        // passed over.
        ++boards;
        int64_t bounty = Random::Range(100000, 200000);
        // Empires pay many times more: a draw of 150000 with a factor of 15 makes 2250000.
        if (faction->factionType == FactionType::Empire) bounty *= Random::Range(10, 20);
        // The faction turns hostile only if the bounty was really placed, so the player isn't
        // hated without a price on their head.
        if (BountyHelper::AddBountyWithRounding(faction, board, fugitive, static_cast<float>(bounty), 0, true))
            faction->SetOpinionWithTwoWay(*local, Random::Range(-1.0f, -0.8f));
    }
}

// Without an empire that may be taken over, the player stays in the faction that they started in.
void SpawnPointSeeder::SetupEmpireGameMode(WorldBase& world) {
    EngineKVO& engine = *world.GetEngine();
    const Ref<Faction> local = engine.GetLocalFaction();
    if (!local) return;
    // Looked up before the switch below, after which this is no longer the player's faction.
    const Ref<Unit> ship = FirstShipOf(*local);
    std::vector<Ref<Faction>> candidates;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        if (faction && faction != local && faction->factionType == FactionType::Empire &&
            CanTakeControlOfEmpireFaction(world, *faction))
            candidates.push_back(faction);
    }
    // Leaves before anything has been changed, so a failed search doesn't leave a half-finished
    // takeover.
    if (candidates.empty()) return Log::Error("Could not find empire faction to take control of");
    const Ref<Faction> empire = candidates[Random::Range(0, static_cast<int>(candidates.size()))];

    bool special = false;
    if (const Ref<CreateEmpireFactionsSeederSettings> settings =
            world.Seeder->Settings->createEmpireFactionsSeederSettings) {
        // Matches by name, as the settings hold prefabs while the candidate is the faction living
        // in this universe. A special empire keeps its own virtue; the others are set to the
        // middle value of 0.5.
        special = std::ranges::any_of(settings->SpecialFactionPrefabs,
                                      [&](const Ref<Faction>& s) { return s && s->Name == empire->Name; });
    }
    if (!special) empire->Virtue = 0.5f;
    FactionControlUtil::SwitchLocalPlayerFactionToAndDestroyExisting(*empire);
    // Clears the bounties on the empire's people, so the player doesn't inherit prices on the
    // heads of their new subjects.
    ReleaseFactionBounties(*empire);
    if (ship) {
        // The starting ship is brought along into the new faction and then moved to its home. With
        // no ship found, the takeover goes ahead without one.
        ship->SetFaction(empire);
        MoveShipToFactionHome(*ship, *empire);
    }
    // Comes after the ship has joined, so that it belongs to the faction being repaired.
    RepairFaction(*empire);
}

void SpawnPointSeeder::SetupBanditsGameMode(WorldBase& world, const UniverseGameTypeInfo& gameType) {
    EngineKVO& engine = *world.GetEngine();
    const Ref<Faction> local = engine.GetLocalFaction();
    if (!local) return;
    const Ref<Unit> ship = FirstShipOf(*local);
    Ref<Faction> best;
    float bestScore = 0;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        // Besides the player's own faction, the one whose short name is exactly "Bandits" is left
        // out, however well it would score.
        if (!faction || faction == local || faction->factionType != FactionType::Bandit ||
            faction->ShortName == "Bandits")
            continue;
        const float score = ScoreBanditFactionForSpawning(*faction);
        if (!best || score > bestScore) {
            best = faction;
            bestScore = score;
        }
    }
    if (!best) return Log::Error("Could not find bandit faction to take control of");
    FactionControlUtil::SwitchLocalPlayerFactionToAndDestroyExisting(*best);
    ReleaseFactionBounties(*best);
    // Here the virtue comes from the chosen role, whereas an ordinary empire gets a fixed 0.5.
    best->Virtue = gameType.DefaultVirtue;
    if (ship) {
        ship->SetFaction(best);
        MoveShipToFactionHome(*ship, *best);
    }
    RepairFaction(*best);
}

bool SpawnPointSeeder::CanTakeControlOfEmpireFaction(const WorldBase& world, const Faction& faction) {
    // This faction is barred by name in every scenario, ahead of the check on ids.
    if (faction.Name == "DUZ Evoviru") return false;
    // In this one scenario only three factions, known by their ids, may be taken over. Elsewhere,
    // or when the world has no scenario info, any other empire will do.
    if (world.scenarioInfo && world.scenarioInfo->UniqueId == WorldBase::Scenario_Unchartered)
        return faction.UniqueId == 1000 || faction.UniqueId == 6000 || faction.UniqueId == 9000;
    return true;
}

bool SpawnPointSeeder::ShouldAddBountyForFugitiveMode(Faction& faction) {
    if (faction.IsPlayerFaction()) return false;
    switch (faction.factionType) {
        case FactionType::Scavenger:
        case FactionType::BountyHunter:
        case FactionType::Bandit:
        case FactionType::EquipmentDealer:
        case FactionType::Bar: return false;
        default: break;
    }
    // Minor factions and freelancers are left out too, whatever their type.
    return !faction.IsMinor() && !faction.IsFreelancer();
}

float SpawnPointSeeder::ScoreBanditFactionForSpawning(Faction& faction) {
    // With a random share of 0 to 4, the groups don't overlap: an established faction scores 0 to
    // 4, a small one -5 to -1, a freelancer with enough units -10 to -6 and a small freelancer -15
    // to -11. Chance therefore decides only within a group.
    float score = faction.IsFreelancer() ? -10.0f : 0.0f;
    int valid = 0;
    for (const Ref<Unit>& unit : faction.GetUnits()) {
        if (unit && unit->IsValidAndNotDestroyed() &&
            (unit->GetUnitType() == UnitType::Ship || unit->GetUnitType() == UnitType::Station))
            ++valid;
    }
    // Fewer than three living ships and stations marks a faction as small; destroyed units and
    // other unit types don't count towards it.
    if (valid < 3) score -= 5;
    return score + 4 * Random::Value();
}
