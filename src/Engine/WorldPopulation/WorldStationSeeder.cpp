/*
 * Decides which station a faction should build next and where. GetNewStationBuild goes through the
 * unit classes, drops those the faction may not have, and lets PlanStation find a sector, a site
 * and a weight for each of the rest. Two scores are at work and must not be mixed: the sector
 * score compares sectors for one class, while the priority compares classes with each other. Both
 * contain a random part, except the priority of a turret with a station to cover, so the same
 * world can give different answers. Nothing is built here; the caller gets a plan or nothing.
 */
#include "Engine/WorldPopulation/WorldStationSeeder.h"

#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Utils/BestOf.h"

// Which station a faction wants, and in which sector.
namespace WorldStationSeeder {
namespace {

constexpr float SafeDistanceFromHostileStations = 1500;
constexpr float TurretCoverDistance = 500;
constexpr int MaxRefineriesInSector = 4;

// Units without a faction are left out, as are null entries, so the callers can pass the world's
// lists as they are.
int CountOwnedByFactionType(const std::vector<Ref<Unit>>& units, FactionType type) {
    return static_cast<int>(std::ranges::count_if(
        units, [&](Ref<Unit> unit) { return unit && unit->GetFaction() && unit->GetFaction()->factionType == type; }));
}

template <class Predicate>
int CountStationsIn(const Sector& sector, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(sector.GetUnitsByType(UnitType::Station),
                                                  [&](Ref<Unit> station) { return station && predicate(*station); }));
}

// Only stable connections count, so a link that may not last does not make a sector look good for
// refineries.
int CountNeighboursWithAsteroids(const Sector& sector) {
    return static_cast<int>(std::ranges::count_if(sector.GetNeighbours(), [](const SectorNeighbour& link) {
        return link.IsStableConnection() && link.sector->HasAsteroidClusters();
    }));
}

bool HostileStationsWithinDistanceOfSectorPosition(Faction& faction, const Sector& sector, Vector3 position,
                                                   float distance) {
    return std::ranges::any_of(sector.GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
        // Only stations the faction has discovered count, so it may plan a site next to an enemy
        // it does not know of. IsAlive comes first because the later tests use the station.
        return IsAlive(station) && station->IsHostileToOrAlwaysHostileToTwoWay(faction) &&
               faction.Intel->IsUnitDiscovered(station) && Distance(station->GetSectorPosition(), position) < distance;
    });
}

bool DoesStationTypeSatisfyShipRatio(const Faction& faction) {
    const int stations = faction.GetValidNonMinorStationCount();
    // The more a faction likes building stations, the fewer ships it needs for each. A preference
    // of 0.5 gives 10.25, so with 4 stations it must own more than 41 ships before it may add
    // another.
    const float shipsPerStation = Lerp(20.f, 0.5f, faction.AISettings->PreferenceToBuildStations);
    // Without any station the ratio is waived, or a faction with no ships could never build its
    // first.
    return stations == 0 || faction.GetCountOfUnitType(UnitType::Ship) > stations * shipsPerStation;
}

// Each turret already there takes 3 off the station's priority, which spreads turrets out: a trade
// station with two scores 7 - 6 = 1 and loses to a bare factory at 5. The predicate is called only
// for living stations, and the result is null if none qualifies.
template <class Predicate>
Ref<Unit> FindStationMostInNeedOfTurrets(const Faction& faction, Predicate qualifies) {
    return BestOf(faction.GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) -> std::optional<float> {
        if (!IsAlive(station) || !qualifies(*station)) return std::nullopt;
        return GetStationPurposeDefensePriority(station->GetUnitClass()->stationPurpose) -
               3 * GetDefensiveTurretCountAroundUnit(*station);
    });
}

float GetFactionStationPriority(const Faction& faction, const UnitClass& unitClass, const Sector& sector) {
    // A turret's priority is simply the number still lacking around the station, so it stays small
    // beside the bonuses below. If the sector has no station to defend, the turret is weighed like
    // any other class.
    if (const Ref<Unit> toDefend = unitClass.IsTurret() ? GetBestStationToDefendInSector(faction, sector) : nullptr)
        return std::max(0, GetPreferredDefensiveTurretsCount(faction) - GetDefensiveTurretCountAroundUnit(*toDefend));

    const StationPurpose purpose = unitClass.stationPurpose;
    float priority = Random::Range(1.f, 5.f) + faction.GetFactionAI()->GetStationTypeBuildPriority(unitClass);
    if (faction.GetValidStationPurposeCount(purpose) == 0) priority += 1;

    // Factions of one type see to it between them that the essentials exist and that the factories are varied.
    const bool isFactory = purpose == StationPurpose::Factory;
    // Factories are counted by class and everything else by purpose, because each factory class is
    // wanted for itself while one shipyard is as good as another.
    const int ownedByType = isFactory ? GetFactionTypeCountOfUnitClass(unitClass, faction.factionType)
                                      : GetFactionTypeCountOfStationPurpose(purpose, faction.factionType);
    // The 100 outweighs the other terms set here, so a missing essential comes first. Factories
    // have a minimum of 0 and never get it.
    if (ownedByType < GetMinCountOfStationPurpose(purpose)) priority += 100;
    // Every copy owned by factions of this type costs 10, so a class with two copies loses 20
    // against one with none. Traders add 30 for a class none of them has.
    if (isFactory) priority -= 10 * ownedByType;
    if (isFactory && ownedByType == 0 && faction.factionType == FactionType::Trader) priority += 30;
    return priority;
}

float GetSectorScoreForPurpose(const Sector& sector, const Faction& faction, const UnitClass& unitClass) {
    const StationPurpose purpose = unitClass.stationPurpose;
    const int alike = sector.GetCountOfStationPurpose(purpose);
    switch (purpose) {
        // Zero will do, because CanBuildStationInSector leaves turrets only the sector of the
        // station to defend.
        case StationPurpose::Defence: return 0;
        case StationPurpose::Refinery:
            // A sector with its own asteroids, two neighbours that have them and one refinery
            // scores -6 + 4 + 1 = -1, so an empty sector with a single such neighbour beats it at
            // 0.5.
            return -6.f * alike + (sector.HasAsteroidClusters() ? 4 : 0) + 0.5f * CountNeighboursWithAsteroids(sector);
        case StationPurpose::Bar: return -11.f * alike;
        case StationPurpose::Factory:
        case StationPurpose::Scrapyard: {
            const int sameClass =
                CountStationsIn(sector, [&](const Unit& station) { return station.GetUnitClass() == unitClass; });
            return -alike - 2 * sameClass - (faction.factionType == FactionType::Bandit ? 4 : 0);
        }
        case StationPurpose::Shipyard:
        case StationPurpose::Equipment:
        case StationPurpose::Repair:
        case StationPurpose::Satellite:
        case StationPurpose::Outpost:
            // The faction's own station of this purpose costs 6 in all, 1 as one of its kind and 5
            // as its own, which pushes a faction to spread these over several sectors.
            return -alike - 5 * CountStationsIn(sector, [&](const Unit& station) {
                                return station.GetFaction() == faction &&
                                       station.GetUnitClass()->stationPurpose == purpose;
                            });
        default: return -alike;
    }
}

// Subtracted once per jump, so a higher value keeps a faction closer to home. Bandits go from 7
// with no offensive stance down to 0.5 with a full one.
float GetPenaltyPerJumpFromHome(const Faction& faction) {
    if (faction.factionType == FactionType::Empire) return 0.5f;
    if (faction.factionType == FactionType::Bandit) return Lerp(7.f, 0.5f, faction.AISettings->OffensiveStance);
    return 2;
}

std::optional<StationBuild> PlanStation(Faction& faction, UnitClass& unitClass, int maxDistanceFromHome) {
    const Ref<Sector> sector = GetBestSectorForNewStation(faction, unitClass, maxDistanceFromHome);
    const std::optional<Vector3> site =
        sector ? GetNewStationSectorPosition(unitClass, *sector, faction) : std::nullopt;
    // An empty site also covers a missing sector, so this test must stay ahead of the hostile
    // check, which dereferences both. A failed site drops the class for this round; no second
    // sector is tried.
    if (!site ||
        HostileStationsWithinDistanceOfSectorPosition(faction, *sector, *site, SafeDistanceFromHostileStations))
        return std::nullopt;
    return StationBuild{sector, *site, unitClass, faction, GetFactionStationPriority(faction, unitClass, *sector)};
}

}  // namespace

std::optional<StationBuild> GetNewStationBuild(Faction& faction, std::optional<int> availableCredits,
                                               std::optional<StationPurpose> stationPurposeFilter,
                                               bool considerShipRatio, int maxBuildDistanceFromHomeSector) {
    std::optional<StationBuild> best;
    for (const Ref<UnitClass> unitClass : EngineKVO::Instance()->GetUnitClasses()) {
        if (!CanBuildStation(stationPurposeFilter, *unitClass) ||
            !CanFactionHaveStation(faction, *unitClass, availableCredits, considerShipRatio))
            continue;
        const std::optional<StationBuild> build = PlanStation(faction, *unitClass, maxBuildDistanceFromHomeSector);
        // On equal weights the earlier class stays.
        if (build && (!best || build->Weight > best->Weight)) best = build;
    }
    return best;
}

bool CanBuildStation(std::optional<StationPurpose> stationPurposeFilter, const UnitClass& unitClass) {
    const StationPurpose purpose = unitClass.stationPurpose;
    // Without a filter the purpose is compared with itself, so that any purpose passes. With one,
    // sharing any flag is enough, which lets a caller ask for several purposes at once.
    return unitClass.IsUsable && unitClass.SeedInSandbox && unitClass.unitType == UnitType::Station &&
           purpose != StationPurpose::SectorControl && HasAny(purpose, stationPurposeFilter.value_or(purpose));
}

bool CanFactionHaveStation(Faction& faction, const UnitClass& unitClass, std::optional<int> availableCredits,
                           bool considerShipRatio) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (!ai || faction.IsPlayerFaction() || unitClass.stationPurpose == StationPurpose::SectorControl) return false;
    // The class's reserve must be left over after the purchase: with 100000 credits and a reserve
    // of 20000, a station costing 90000 is refused. Without a credit figure the price is ignored.
    if (availableCredits && *availableCredits - unitClass.AICreditsReserve < unitClass.SaleCost) return false;
    if (!ai->CanBuildStation(unitClass) || (!unitClass.Legal && !faction.TradeIllegalGoods)) return false;
    if (faction.GetValidStationPurposeCount(unitClass.stationPurpose) >= ai->GetPreferredCountOfUnitClass(unitClass))
        return false;

    // The ship ratio holds back ordinary stations only. Turrets are limited by the number around
    // the station that needs them most.
    if (!unitClass.IsTurret()) return !considerShipRatio || DoesStationTypeSatisfyShipRatio(faction);
    const Ref<Unit> toDefend = GetBestStationToDefend(faction);
    return toDefend && GetDefensiveTurretCountAroundUnit(*toDefend) <= GetPreferredDefensiveTurretsCount(faction);
}

// Shared by all factions of one type and not owed by each: once any of them owns a refinery, the
// others get no bonus for it.
int GetMinCountOfStationPurpose(StationPurpose stationPurpose) {
    switch (stationPurpose) {
        case StationPurpose::Refinery:
        case StationPurpose::TradeStation:
        case StationPurpose::Shipyard:
        case StationPurpose::Equipment:
        case StationPurpose::Outpost: return 1;
        default: return 0;
    }
}

int GetFactionTypeCountOfUnitClass(const UnitClass& unitClass, FactionType factionType) {
    return CountOwnedByFactionType(EngineKVO::Instance()->GetUnitsByClass(unitClass), factionType);
}

int GetFactionTypeCountOfStationPurpose(StationPurpose stationPurpose, FactionType factionType) {
    return CountOwnedByFactionType(EngineKVO::Instance()->GetUnitsbyStationPurpose(stationPurpose), factionType);
}

Ref<Sector> GetBestSectorForNewStation(Faction& faction, const UnitClass& stationToBuild,
                                       int maxBuildJumpDistanceFromHomeSector) {
    // Distances are counted from the home sector, so a faction without one gets no sector, and
    // PlanStation then gives up on the class.
    if (!faction.GetHomeSector()) return {};
    const auto reachable = SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
        *faction.GetHomeSector(), maxBuildJumpDistanceFromHomeSector, faction, false);
    const auto score = [&](const SectorResult& candidate) -> std::optional<float> {
        // An empty score takes the sector out of the running, whereas a low or negative one can
        // still win if the others are worse.
        if (!CanBuildStationInSector(stationToBuild, faction, *candidate.sector)) return std::nullopt;
        return GetNewStationSectorScore(*candidate.sector, faction, stationToBuild);
    };
    return BestOf(reachable, score).sector;
}

bool CanBuildStationInSector(const UnitClass& unitClass, Faction& faction, Sector& sector) {
    if (faction.GetFactionAI() && !faction.GetFactionAI()->CanBuildStationInSector(sector, unitClass)) return false;

    const int alike = sector.GetCountOfStationPurpose(unitClass.stationPurpose);
    switch (unitClass.stationPurpose) {
        case StationPurpose::Refinery: {
            // Asteroids next door are enough only where the sector has no planets of its own.
            const bool isNearOre =
                sector.HasAsteroidClusters() || (!sector.HasPlanets() && CountNeighboursWithAsteroids(sector) > 0);
            return isNearOre && alike < MaxRefineriesInSector;
        }
        case StationPurpose::TradeStation: return sector.HasPlanets() && alike == 0;
        case StationPurpose::SectorControl: return !sector.GetControllingFaction() && alike == 0;
        case StationPurpose::Defence: {
            // Ties the turret to the one sector that holds the faction's neediest station, even if
            // others lack turrets too.
            const Ref<Unit> toDefend = GetBestStationToDefend(faction);
            return toDefend && toDefend->GetSector() == sector;
        }
        default: return true;
    }
}

// Higher is better, and only the difference between sectors matters. For a faction that pays 2 per
// jump, three jumps from home cost 6, as much as hostile stations in the sector.
float GetNewStationSectorScore(Sector& sector, Faction& faction, const UnitClass& unitClass) {
    float score =
        5 * FactionHomeScenePicker::GetScoreBasedOnAdjustedSecurityType(sector, *faction.GetFactionTypeInfo());
    score += GetSectorScoreForPurpose(sector, faction, unitClass);
    if (SectorExtensions::ContainsHostileStationsIgnoringIntel(sector, faction)) score -= 6;
    if (!unitClass.Legal)
        score += (sector.IsSectorAnUncontrolledBorderSector(false) ? 2.5f : 0) - 5 * sector.SecurityLevel;
    if (faction.GetHomeSector())
        score -= GetPenaltyPerJumpFromHome(faction) * sector.GetJumpDistanceTo(*faction.GetHomeSector());
    // The random part settles near ties, so factions in a like position do not all pick the same
    // sector.
    return score + Random::Value();
}

// Read these against the 3 points each turret takes off: sector control falls from 10 to 7 to 4,
// so it gets two turrets before a bare factory at 5 has its turn.
float GetStationPurposeDefensePriority(StationPurpose stationPurpose) {
    switch (stationPurpose) {
        case StationPurpose::SectorControl: return 10;
        case StationPurpose::TradeStation:
        case StationPurpose::Shipyard: return 7;
        case StationPurpose::Refinery: return 6;
        case StationPurpose::Factory:
        case StationPurpose::Equipment:
        case StationPurpose::Outpost:
        case StationPurpose::Scrapyard: return 5;
        case StationPurpose::Satellite: return 2;
        case StationPurpose::Defence: return 1.5f;
        default: return 1;
    }
}

int GetPreferredDefensiveTurretsCount(const Faction& faction) {
    // An aggressive faction wants fewer turrets: a stance of 0.25 and a turret preference of 0.8
    // give 0.75 * 0.8 * 5 = 3, and a stance of 1 gives none.
    return RoundToInt((1 - faction.AISettings->OffensiveStance) * faction.AISettings->PreferenceToBuildTurrets * 5);
}

int GetDefensiveTurretCountAroundUnit(Unit& unit) {
    const auto nearby = FindUnitsNear(*unit.GetSector(), unit.GetSectorPosition(), TurretCoverDistance,
                                      GameController::Instance()->StationsMask);
    return static_cast<int>(std::ranges::count_if(nearby, [&](Ref<Unit> other) {
        // The unit itself is left out, as it lies within its own search range. Turrets of other
        // factions do not count, not even friendly ones.
        return IsAlive(other) && other != unit && other->GetFaction() == unit.GetFaction() &&
               other->GetUnitClass()->IsTurret();
    }));
}

Ref<Unit> GetBestStationToDefend(const Faction& faction) {
    return FindStationMostInNeedOfTurrets(faction,
                                          [](const Unit& station) { return !station.GetUnitClass()->IsTurret(); });
}

// Stricter than GetBestStationToDefend, which accepts any station that is not a turret. The two
// can therefore name different stations, and this one may find none in a sector that the other
// pointed to.
Ref<Unit> GetBestStationToDefendInSector(const Faction& faction, const Sector& sector) {
    return FindStationMostInNeedOfTurrets(faction, [&](const Unit& station) {
        return station.GetSector() == sector && station.GetUnitClass()->StationPurposeRequiresDefence();
    });
}

}  // namespace WorldStationSeeder
