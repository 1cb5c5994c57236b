/*
 * Declares the free functions through which other code asks about a unit's kind, owner, fleet,
 * dock, names, condition, equipment, waypoints and placement. Callers pass the unit in, and the
 * functions hold nothing between calls. Questions take a const Unit&, while a plain Unit& marks a
 * function that may change the unit or hand it back. Parameters passed as Ref can be empty, and
 * those passed by reference must exist. Simple tests are the parts from which the combined ones
 * are built, so a change to one such as IsStation reaches many others.
 */
#pragma once

#include "Common/Units/StationPurpose.h"
#include "Platform/Scene/Component.h"

// Forward declarations are enough because these classes appear below only by reference or inside
// Ref. StationPurpose is passed by value, and its header is included.
class ActiveFleetOrder;
class CapacitorComponent;
class CargoClass;
class ComponentBay;
class Faction;
class Fleet;
class Person;
class Sector;
class TractorTurretComponent;
class Unit;
class UnitClass;
class UnitComponentHolder;
class UnitHangar;

// The questions that the whole game asks about a unit, and a few small actions. A unit that lacks the part in question
// answers false, none or 0.
namespace UnitExtensions {

// Kind
bool IsShip(const Unit& unit);
bool IsNormalShip(const Unit& unit);
bool IsStation(const Unit& unit);
bool IsStationOrShip(const Unit& unit);
bool IsTurret(const Unit& unit);
bool IsMinorStation(const Unit& unit);
bool IsMajorStation(const Unit& unit);
bool IsMajorBanditStation(const Unit& unit);
// Looks at the station purpose only and does not check that the unit is a station.
bool StationShouldShowDesignation(const Unit& unit);
bool CanShowUnitInfo(const Unit& unit);
bool CouldBeDismantled(const Unit& unit);
// Wider than CouldBeDismantled: it also accepts cargo, and it does not ask for a component holder.
bool CouldBeSelfDestructed(const Unit& unit);
bool CanDismantleNow(const Unit& unit, Ref<Faction> faction);
bool IsAbandonedShip(const Unit& unit);
bool IsMercenary(const Unit& unit);
// Takes a Ref so that callers can pass an empty one, which gives false.
bool IsPilottable(Ref<Unit> unit);
bool IsEquipmentTrader(const Unit& unit);
bool IsSellerOfUnitClass(const Unit& unit, Ref<UnitClass> unitClass);
bool UnitHasPassengerCapacity(const Unit& unit);

// Owners, pilots and fleets
bool IsOwnedByFactionOrAlliedTo(const Unit& unit, Ref<Faction> faction);
bool IsOwnedByPlayerOrAllied(const Unit& unit);
bool IsHostileTo(const Unit& unit, const Fleet& fleet);
bool IsDiscoveredByFaction(const Unit& unit, const Faction& faction, float maxAgeOfDiscovery);
Ref<Faction> GetFactionControllingSector(const Unit& unit);
Ref<Person> GetPilot(const Unit& unit);
bool IsPilottedByPlayer(const Unit& unit);
bool UnitPilotHasBounty(const Unit& unit);
Ref<Fleet> GetFleet(const Unit& unit);
bool IsInSameFleetAs(const Unit& unit, const Unit& otherUnit);
bool IsFleetLeader(const Unit& unit);
Ref<ActiveFleetOrder> GetActiveFleetOrder(const Unit& unit);
// An exception to the rule above: a unit without a fleet answers true, as it has no orders to
// follow.
bool HasNoFleetOrders(const Unit& unit);
bool IsInCombat(const Unit& unit);
// Searches the crew, whereas GetFleet asks only the unit's own NPC pilot. The two can therefore
// differ for the same unit.
Ref<Fleet> FindAIGroupFromAnyCrewMember(const Unit& unit);

// Docking
Ref<UnitHangar> GetHangar(const Unit& unit);
bool HasHangar(const Unit& unit);
bool HasDockedUnits(const Unit& unit);
// Returned by reference, not as a copy, so a caller that needs a fixed list while units dock or
// undock should copy it first.
const std::vector<Ref<UnitComponentHolder>>& GetDockedUnits(const Unit& unit);
bool CanFitInDockIgnoreOccupancy(const Unit& unit, const Unit& dock);
Ref<Unit> GetDockUnit(const Unit& unit);
// The unit is not const here because it can itself be the result, as a Ref through which it may be
// changed.
Ref<Unit> GetDockUnitOrSelf(Unit& unit);
int GetDockLevel(const Unit& unit);
int GetDockLevelOwnFaction(const Unit& unit);
bool IsImmediateDockOwnFaction(const Unit& unit);
bool HasSameRootUnitAs(const Unit& unit, Ref<Unit> otherUnit);
bool HasSameRootUnitAsPlayer(const Unit& unit);
bool AtTheSameRootUnitAs(const Unit& unit, const Unit& otherUnit);
void UndockIfDocked(Unit& unit);
void UndockAllShipsOfFaction(Unit& unit, Ref<Faction> faction);
Vector3 GetUndockSectorPosition(const Unit& dockUnit, Ref<Unit> undockingUnit, float undockedUnitRadius,
                                float distanceMultiplier = 1);
Vector3 GetSafeUndockSectorPosition(const Unit& dockUnit, Ref<Unit> undockingUnit, float distanceMultiplier = 1);
Quaternion GetUndockRotation(const Unit& dockUnit, Ref<Unit> undockingUnit);

// Names
std::string GetFriendlyName(const Unit& unit, bool shortName = false);
// With colourByHostility the name passes through the rich text helper, so leave it false where
// plain text is needed.
std::string GetFriendlyNameForFaction(const Unit& unit, Ref<Faction> ourFaction, bool shortName = false,
                                      bool colourByHostility = false);
std::string GetFriendlyNameForLocalFaction(const Unit& unit, bool shortName = false);
std::string GetFriendlyNameAndFactionShortName(const Unit& unit);
std::string GetDesignationOrClassAndSeries(const Unit& unit, bool shortName = false);
std::string CurrentSectorNameOrUnknown(const Unit& unit);
std::string GetSectorLocationText(Vector3 localSectorPosition);

// Condition. Thresholds are fractions of full health or charge.
bool IsHullDamaged(const Unit& unit);
bool IsShieldDamaged(const Unit& unit);
bool IsShieldDisabled(const Unit& unit);
bool RequiresRearm(const Unit& unit, float requiredEquipmentLoad);
bool RequiresRepair(const Unit& unit, bool considerShields, bool considerComponents, float threshold);
bool RequiresRepair(const Unit& unit, float hullConditionThreshold, float componentsConditionThreshold,
                    float shieldConditionThreshold);
float GetForwardShieldNormallized(const Unit& unit);
float GetHighestShieldNormalized(const Unit& unit);  // this and the next two need a shield
float GetLowestShieldNormalized(const Unit& unit);
int GetStrongestShield(const Unit& unit);
// Gives two results: the return value, and a second one written to normalizedValue. The argument
// must be a float variable, as a literal cannot bind to it.
int GetWeakestOfForwardShield(const Unit& unit, float& normalizedValue);
int GetStrongestOfForwardShields(const Unit& unit, float& normalizedValue);

// Equipment and cargo
bool HasMiningLaser(const Unit& unit);
bool HasTractorBeam(const Unit& unit);
Ref<TractorTurretComponent> GetTractorTurret(const Unit& unit);
bool IsPullingUnit(const Unit& unit);
Ref<CapacitorComponent> GetCapacitor(const Unit& unit);
Ref<ComponentBay> GetPowerGeneratorBay(const Unit& unit);
bool HasAnyCargo(const Unit& unit);
int GetCargoCountOf(const Unit& unit, const CargoClass& cargoClass);

// The player's waypoints
bool IsPlayerCustomPathTarget(const Unit& unit);
bool IsPlayerMissionPathTarget(const Unit& unit);
bool IsPlayerFirstMissionWaypoint(const Unit& unit);
bool IsPlayerMissionPathTargetOrFirstWaypoint(const Unit& unit);
bool IsPlayerCustomPathMarker(const Unit& unit);
bool IsPlayerFirstCustomWaypoint(const Unit& unit);
bool IsPlayerCustomPathTargetOrFirstWaypointOrPathMarker(const Unit& unit);
bool IsOnPlayerPath(const Unit& unit);  // by either of the two combined tests above

// Placement
bool IsWithinDistanceOf(const Unit& unit, const Unit& otherUnit, float requiredDistance);  // edge to edge
int GetCountOfStationPurposeWithinRadius(const Unit& unit, StationPurpose stationPurpose);
void MoveNearTo(Unit& unit, const Unit& otherUnit);
void LookAt(Unit& unit, const Unit& otherUnit);
Vector3 GetRandomSectorPositionWithinRadius(const Unit& unit, float radiusMultiplier = 1);
void ClearZAndXRotation(Unit& unit);
void ClearXRotation(Unit& unit);
// Takes the list by value and returns the ordered one, so the caller's own vector keeps its order.
// Pass it with std::move to save the copy when the original is no longer needed.
std::vector<Ref<Unit>> OrderByDistanceFromSector(std::vector<Ref<Unit>> units, const Sector& sourceSector);
std::vector<Ref<Unit>> OrderByDistanceFromUnit(std::vector<Ref<Unit>> units, const Unit& sourceUnit);

}  // namespace UnitExtensions
