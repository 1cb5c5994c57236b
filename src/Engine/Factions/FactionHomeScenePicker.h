#pragma once

#include <functional>
#include <vector>

#include "Common/Factions/FactionType.h"
#include "Platform/Scene/Ref.h"

class Faction;
class FactionTypeInfo;
class Sector;
class Unit;

// A candidate home sector and how well it suits the faction.
struct HomeSectorScore {
    float Score = 0;
    Ref<Sector> sector;
};

// Scores sectors as a home for a type of faction.
namespace FactionHomeScenePicker {
float GetSectorPreference(Sector& sector, const FactionTypeInfo& typeInfo);
// A major faction also minds its competitors. The faction, if it exists yet, is not counted among them.
float GetHomeSectorScore(Sector& sector, const FactionTypeInfo& typeInfo, bool isMajorFaction,
                         Ref<Faction> faction = {});
float ScoreStationAsHomeBase(const Unit& station, const Faction& faction);
float GetScoreBasedOnAdjustedSecurityType(Sector& sector, const FactionTypeInfo& typeInfo);
float GetScoreBasedOnSecurityType(const Sector& sector, const FactionTypeInfo& typeInfo);
bool IsValidSectorForFaction(const Sector& sector, const FactionTypeInfo& typeInfo);

// The sectors where the faction has stations or, failing those, ships.
std::vector<HomeSectorScore> GetItems(Faction& faction);
Ref<Sector> PickFromOwnedUnits(Faction& faction);

// Counts of the factions headquartered in a sector
int GetCountOfNonFreelancerFactionTypeInSector(FactionType factionType, const Sector& sector,
                                               Ref<Faction> excludeFaction);
int GetCountOfFactionTypeInSector(FactionType factionType, const Sector& sector, Ref<Faction> excludeFaction,
                                  const std::function<bool(Faction&)>& predicate);
}  // namespace FactionHomeScenePicker
