#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;
class Fleet;
class Person;
class Unit;

// Questions about a fleet, and actions on all its ships, that need only its public face.
namespace FleetExtensions {

Ref<Person> GetLeaderPilot(const Fleet& fleet);
std::string GetLeaderPilotName(const Fleet& fleet);

bool HasOrderToJoinFleet(const Fleet& fleet);
// Both give the fleet that is protected, or none.
Ref<Fleet> IsEscortingFleet(const Fleet& fleet);
Ref<Fleet> HasQueuedOrderToProtectFleet(const Fleet& fleet);

bool IsPlayerFaction(const Fleet& fleet);
bool IsPlayerAutoPilotFleet(Ref<Fleet> fleet);
bool IsHostileTo(const Fleet& fleet, Unit& unit);
bool IsHostileTo(const Fleet& fleet, Fleet& otherFleet);

bool AreRepairsNeeded(const Fleet& fleet, bool examineShields, bool examineComponents, float threshold);
bool NeedsRepair(const Fleet& fleet, float hullThreshold, float componentsThreshold, float shieldThreshold);

bool CanAllUnitsCloak(const Fleet& fleet);
void CloakAllUnitsImmediate(Fleet& fleet);
bool AreAllUnitsCloakedOrDecloaking(const Fleet& fleet);  // true as soon as one ship is cloaked or cloaking

int GetUnitsSaleCost(const Fleet& fleet);
int GetCargoCountOf(const Fleet& fleet, CargoClass& cargoClass);
bool HasBounty(const Fleet& fleet);

// Dumped cargo earns the faction 80 % of its base price.
void DumpTradeableCargoOfType(Fleet& fleet, CargoClass& cargoClass);
void DumpAllTradeableCargo(Fleet& fleet);
void DumpAllIncompatibleAmmo(Fleet& fleet);

}  // namespace FleetExtensions
