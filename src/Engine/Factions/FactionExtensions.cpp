/*
 * Answers questions about a faction from its type, virtue, relations and units, and carries out
 * bulk actions on what it owns. It keeps no state of its own: the scenario clock and hostility
 * colours come from EngineKVO, the wealth and power tables from GameSettings. Small private
 * helpers hold the shared rules, such as which stations count as living and how a freelancer's
 * trade is worded. The loops that give units away, undock them or destroy missions walk a copy of
 * the list, so they don't depend on it staying unchanged.
 */
#include "Engine/Factions/FactionExtensions.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/WealthLevels.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

namespace FactionExtensions {
namespace {

// Stands in for "no limit", so callers can compare jump distances without a special case.
constexpr int UnlimitedJumpDistance = 99;

template <class Predicate>
int CountLivingStations(const Faction& faction, Predicate hasWantedPurpose) {
    // Empty references and destroyed stations are dropped before the class is read, so the
    // predicate sees only the purposes of living stations.
    return static_cast<int>(std::ranges::count_if(faction.GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
        return station && station->IsValidAndNotDestroyed() &&
               hasWantedPurpose(station->GetUnitClass()->stationPurpose);
    }));
}

std::string DescribeByLevels(Ref<WealthLevels> levels, int64_t credits) {
    // Without a table in the settings the description is empty.
    return levels ? GetWealthDescription(*levels, credits) : "";
}

std::string NameOfLength(const Faction& faction, bool shortName) {
    return shortName ? faction.GetShortNameElseLong() : faction.GetLongNameElseShort();
}

// The four named types have fixed words whatever shortName says; it only drops "Freelance " in the
// default case.
std::string FreelancerOccupation(Faction& faction, bool shortName) {
    switch (faction.factionType) {
        case FactionType::Bandit: return "Bandit";
        case FactionType::EquipmentDealer: return "Equip. Dealer";
        case FactionType::Mercenary: return "Mercenary";
        case FactionType::Outlaw: return "Outlaw";
        default: return (shortName ? "" : "Freelance ") + faction.GetFactionTypeDescription();
    }
}

// One-sided test: a civilian or virtuous faction against a bandit or outlaw, or high virtue
// against low. IsNormallyOpposedTo asks it both ways round, which makes its own answer symmetric.
bool LooksDownOn(const Faction& faction, const Faction& other) {
    return (IsBanditOrOutlaw(other) && IsCivilianOrVirtuous(faction)) ||
           (faction.Virtue >= Faction::HighVirtue && other.Virtue <= Faction::LowVirtue);
}

}  // namespace

bool IsHostileToAll(const Faction& faction) {
    // This reads the settings held by the AI object, while GetMaxJumpDistanceFromHomeSector reads
    // the faction's own AISettings. A faction without an AI, or whose AI has no settings, is not
    // hostile to all.
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    return ai && ai->GetAISettings() && ai->GetAISettings()->HostileWithAll;
}

bool IsHostileTo(const Faction& faction, Ref<Fleet> fleet) { return fleet && faction.IsHostileTo(fleet->GetFaction()); }

Ref<Faction> GetFirstAlliedFaction(const Faction& faction) {
    // The order of the relations decides which ally is found when there are several. Relations
    // without a target are skipped, and the result is an empty reference if nobody is allied.
    for (const auto& attitude : faction.GetRelations())
        if (attitude->TargetFaction && attitude->GetNeutrality() == Neutrality::Allied) return attitude->TargetFaction;
    return {};
}

void MakePeaceWithAllEnemiesOneWay(Faction& faction) {
    for (const Ref<Faction>& enemy : faction.GetEnemies()) faction.MakePeace(enemy);
}

bool IsBanditOrOutlaw(const Faction& faction) {
    return faction.factionType == FactionType::Bandit || faction.factionType == FactionType::Outlaw;
}

// A virtue of exactly 0 passes, so a faction fails only if its type is not civilian and its virtue
// is negative.
bool IsCivilianOrVirtuous(const Faction& faction) { return faction.IsCivilianFromFactionType() || faction.Virtue >= 0; }

bool IsNormallyOpposedTo(const Faction& faction, const Faction& otherFaction) {
    return LooksDownOn(faction, otherFaction) || LooksDownOn(otherFaction, faction);
}

Colour GetFactionHostilityColor(Ref<Faction> faction, Ref<Faction> otherFaction) {
    return EngineKVO::Instance()->GetFactionHostilityColor(faction, otherFaction);
}

// Copies four traits and nothing else; type, relations and AI settings of the other faction stay
// as they are.
void CopyPersonalityTo(const Faction& faction, Faction& otherFaction) {
    otherFaction.Aggression = faction.Aggression;
    otherFaction.Greed = faction.Greed;
    otherFaction.Virtue = faction.Virtue;
    otherFaction.Cooperation = faction.Cooperation;
}

double GetTimeSinceSpawn(const Faction& faction) {
    return EngineKVO::Instance()->ScenarioElapsedTime - faction.GetSpawnTime();
}

int GetMaxJumpDistanceFromHomeSector(const Faction& faction) {
    const int limit = faction.AISettings ? faction.AISettings->MaxJumpDistanceFromHomeSector : -1;
    // Zero is a real limit. Only a negative value, which also stands for missing settings, turns
    // into 99.
    return limit >= 0 ? limit : UnlimitedJumpDistance;
}

int GetCountOfStationPurpose(const Faction& faction, StationPurpose purpose) {
    return CountLivingStations(faction, [&](StationPurpose other) { return other == purpose; });
}

int GetStationCountExcludingDefence(const Faction& faction) {
    return CountLivingStations(faction, [](StationPurpose purpose) { return purpose != StationPurpose::Defence; });
}

// Counts the faction's own ships that are docked, not the ships docked at its units.
int GetCountOfDockedShips(const Faction& faction) {
    return static_cast<int>(std::ranges::count_if(faction.GetUnitsByType(UnitType::Ship),
                                                  [](Ref<Unit> ship) { return ship && ship->IsDocked(); }));
}

void LoseOwnershipOfAllUnitsOfType(Faction& faction, UnitType type) {
    // The copy matters because a unit that changes owner may leave the very list being walked.
    // Destroyed units keep their owner.
    for (const Ref<Unit>& unit : std::vector(faction.GetUnitsByType(type)))
        if (unit && unit->IsValidAndNotDestroyed()) unit->SetFaction({});
}

void LoseOwnershipOfAllCargo(Faction& faction) { LoseOwnershipOfAllUnitsOfType(faction, UnitType::Cargo); }

// Needs a faction whose Intel is set, as it is used without a check.
void DiscoverOwnUnits(Faction& faction) {
    for (const Ref<Unit>& unit : faction.GetUnits())
        if (unit && unit->IsDiscoverableType()) faction.Intel->DiscoverUnit(unit, true);
}

// Works from the hosts: it empties the faction's own ships and stations, so a ship of its own
// docked with another faction's unit is not reached.
void UndockAllUnits(Faction& faction) {
    UndockUnits(faction, UnitType::Ship);
    UndockUnits(faction, UnitType::Station);
}

void UndockUnits(Faction& faction, UnitType hostType) {
    for (const Ref<Unit>& host : std::vector(faction.GetUnitsByType(hostType)))
        if (host && host->GetComponents()) host->GetComponents()->UndockAllDockedUnits();
}

void RepairAllUnits(Faction& faction) {
    // Other unit types, cargo among them, are not repaired.
    for (UnitType type : {UnitType::Ship, UnitType::Station})
        for (const Ref<Unit>& unit : faction.GetUnitsByType(type)) RepairHelper::RestoreFully(*unit);
}

void DestroyInvalidMissionSpecs(Faction& faction) {
    // Copied first, because destroying a mission may take it off the faction's list.
    for (const Ref<MissionSpec>& job : std::vector(faction.GetMissionSpecs()))
        if (job && !job->IsValid()) job->SafeDestroy();
}

// The first level whose limit is not below the credits wins, so the levels must be in rising
// order. With limits of 1000 and 5000, 1000 credits give the first level, 1001 the second, and
// 9000, above both, the last.
std::string GetWealthDescription(const WealthLevels& levels, int64_t credits) {
    for (const Ref<WealthLevel>& level : levels.Levels)
        if (level->CreditLimit >= credits) return level->Description;
    return levels.Levels.empty() ? "" : levels.Levels.back()->Description;
}

std::string GetWealthLevelDescription(const Faction& faction) {
    return DescribeByLevels(GameSettings::Current().wealthLevels, faction.GetCredits());
}

std::string GetPowerLevelDescription(Faction& faction) {
    // Uses the cached net worth, so the wording is only as fresh as that cache.
    return DescribeByLevels(GameSettings::Current().PowerLevels, faction.GetCachedNetWorth());
}

std::string GetDescriptiveFactionName(Faction& faction, bool shortName) {
    // For a freelancer the result is its trade, not its name: "Bandit" or "Outlaw", else
    // "Freelance " and the type. The shortName flag changes the result only for other factions.
    if (!faction.IsFreelancer()) return NameOfLength(faction, shortName);
    return IsBanditOrOutlaw(faction) ? FreelancerOccupation(faction, shortName)
                                     : "Freelance " + faction.GetFactionTypeDescription();
}

std::string GetDescriptiveFactionNameIncludingPilotName(Faction& faction, bool shortName) {
    if (!faction.IsFreelancer()) return faction.GetFriendlyName(shortName);
    // Here a freelancer keeps its name and the trade follows in brackets, as in "Name
    // (Mercenary)".
    return NameOfLength(faction, shortName) + " (" + FreelancerOccupation(faction, shortName) + ")";
}

std::string GetHomeSectorNameForPlayer(const Faction& faction) {
    const Ref<Sector> home = faction.GetHomeSector();
    if (!home) return "-";
    // A home the player's faction hasn't discovered is not named, so that the text doesn't give it
    // away; "-" means there is no home at all.
    return SectorExtensions::IsDiscoveredByLocalFaction(*home) ? home->Name : "Unknown sector";
}

}  // namespace FactionExtensions
