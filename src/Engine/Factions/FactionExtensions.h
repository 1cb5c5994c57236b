/*
 * Declares free functions that read or act on a faction passed in by reference, in three groups:
 * relations and character, property, and wording for display. Functions that take a const Faction
 * only ask; those that take a plain one mostly change it or its units.
 */
#pragma once

#include "Common/Units/StationPurpose.h"
#include "Common/Units/UnitType.h"
#include "Platform/Scene/Component.h"

// Forward declarations are enough, since these types appear here only by reference or inside Ref.
class Faction;
class Fleet;
class WealthLevels;

// Questions about a faction, and actions on all that it owns.
namespace FactionExtensions {

// Relations and character
bool IsHostileToAll(const Faction& faction);
bool IsHostileTo(const Faction& faction, Ref<Fleet> fleet);
// Empty when there is no ally, so check the result before use.
Ref<Faction> GetFirstAlliedFaction(const Faction& faction);
// Peace is made from this faction's side only; the enemies are not asked to do the same.
void MakePeaceWithAllEnemiesOneWay(Faction& faction);
bool IsBanditOrOutlaw(const Faction& faction);
bool IsCivilianOrVirtuous(const Faction& faction);
bool IsNormallyOpposedTo(const Faction& faction, const Faction& otherFaction);
Colour GetFactionHostilityColor(Ref<Faction> faction, Ref<Faction> otherFaction);
void CopyPersonalityTo(const Faction& faction, Faction& otherFaction);
double GetTimeSinceSpawn(const Faction& faction);
int GetMaxJumpDistanceFromHomeSector(const Faction& faction);  // 99 without a limit

// Property
int GetCountOfStationPurpose(const Faction& faction, StationPurpose purpose);
int GetStationCountExcludingDefence(const Faction& faction);
int GetCountOfDockedShips(const Faction& faction);
// The units live on without an owner; they are not destroyed.
void LoseOwnershipOfAllUnitsOfType(Faction& faction, UnitType type);
void LoseOwnershipOfAllCargo(Faction& faction);
void DiscoverOwnUnits(Faction& faction);
void UndockAllUnits(Faction& faction);
void UndockUnits(Faction& faction, UnitType hostType);  // empties the hangars of its units of that type
void RepairAllUnits(Faction& faction);
void DestroyInvalidMissionSpecs(Faction& faction);

// Words
std::string GetWealthDescription(const WealthLevels& levels, int64_t credits);
std::string GetWealthLevelDescription(const Faction& faction);
std::string GetPowerLevelDescription(Faction& faction);
std::string GetDescriptiveFactionName(Faction& faction, bool shortName = false);
std::string GetDescriptiveFactionNameIncludingPilotName(Faction& faction, bool shortName = false);
// Returns "-" without a home sector and "Unknown sector" for one the player's faction has yet to
// discover.
std::string GetHomeSectorNameForPlayer(const Faction& faction);

}  // namespace FactionExtensions
