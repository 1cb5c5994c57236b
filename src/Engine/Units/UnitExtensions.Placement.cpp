/*
 * Deals with where units are: docked in one another, leaving a dock, or placed and turned in a
 * sector. Docking forms a chain, as a fighter may lie in a carrier that is itself docked, and the
 * level functions climb it one dock at a time. Undock positions start from the hangar bay when the
 * unit lies in one and otherwise from the dock itself. Distances rely on the display radius of the
 * unit class, except where the unit's own Radius is read.
 */
#include "Engine/Units/UnitExtensions.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

namespace UnitExtensions {
namespace {

constexpr float MoveNearGap = 50;

float DisplayRadiusOf(const Unit& unit) { return unit.GetUnitClass()->GetShieldRingRadius(); }

// Accepts a null unit, which lets the undock functions work for a unit not yet created.
Ref<UnitHangarBay> BayOf(Ref<Unit> unit) {
    return unit && unit->GetComponents() ? unit->GetComponents()->GetDockedInHangarBay() : nullptr;
}

}  // namespace

Ref<UnitHangar> GetHangar(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->GetHangarComponent() : nullptr;
}

bool HasHangar(const Unit& unit) { return static_cast<bool>(GetHangar(unit)); }

bool HasDockedUnits(const Unit& unit) { return !GetDockedUnits(unit).empty(); }

const std::vector<Ref<UnitComponentHolder>>& GetDockedUnits(const Unit& unit) {
    // Gives units without a hangar a lasting empty list, so the returned reference stays valid.
    static const UnitHangar::UnitList none;
    return HasHangar(unit) ? GetHangar(unit)->GetDockedShips() : none;
}

bool CanFitInDockIgnoreOccupancy(const Unit& unit, const Unit& dock) {
    return unit.GetComponents() && HasHangar(dock) &&
           GetHangar(dock)->CanUnitFitInHangarIgnoreOccupancy(*unit.GetComponents());
}

// Most units lie in no bay, and the unit's own flag says so without a look at its holder, which lies behind an entry
// and a line of its own.
Ref<Unit> GetDockUnit(const Unit& unit) { return unit.GetDockUnit(); }

// Goes up one step only: a fighter in a docked carrier gives the carrier, not the station around
// it.
Ref<Unit> GetDockUnitOrSelf(Unit& unit) { return unit.IsDocked() ? GetDockUnit(unit) : unit; }

// A unit in open space has level 0, a carrier at a station 1, and a fighter inside that carrier 2.
int GetDockLevel(const Unit& unit) { return unit.IsDocked() ? 1 + GetDockLevel(*GetDockUnit(unit)) : 0; }

// Stops at the first dock of another faction. A fighter in its own side's carrier at a foreign
// station gives 1, where GetDockLevel gives 2.
int GetDockLevelOwnFaction(const Unit& unit) {
    return IsImmediateDockOwnFaction(unit) ? 1 + GetDockLevelOwnFaction(*GetDockUnit(unit)) : 0;
}

// A unit without a faction gets false, even if its dock has none either.
bool IsImmediateDockOwnFaction(const Unit& unit) {
    return unit.GetFaction() && unit.IsDocked() && GetDockUnit(unit)->GetFaction() == unit.GetFaction();
}

bool HasSameRootUnitAs(const Unit& unit, Ref<Unit> otherUnit) { return Unit::GetRoot(otherUnit) == unit.GetRootUnit(); }

bool HasSameRootUnitAsPlayer(const Unit& unit) { return unit.IsSameRootUnitAsPlayer(); }

bool AtTheSameRootUnitAs(const Unit& unit, const Unit& otherUnit) {
    // Two undocked units share a root only if they are the same unit, so the second test keeps an
    // undocked unit from matching itself. A carrier and the fighter inside it do match.
    return HasSameRootUnitAs(unit, otherUnit) && (unit.IsDocked() || otherUnit.IsDocked());
}

void UndockIfDocked(Unit& unit) {
    if (unit.GetComponents()) unit.GetComponents()->UndockIfDocked();
}

void UndockAllShipsOfFaction(Unit& unit, Ref<Faction> faction) {
    // Walks a copy, because undocking a ship can change the hangar's own list during the loop.
    for (const Ref<UnitComponentHolder>& ship : std::vector(GetDockedUnits(unit)))
        if (ship->GetUnit()->GetFaction() == faction) ship->UndockIfDocked();
}

// With an undock distance of 20, a radius of 10 and a multiplier of 2, leaving a bay gives 20 + 10
// * 2 = 40. From the centre of a dock of radius 100 it is (100 + 10 + 20) * 2 = 260. The
// multiplier scales only the radius in the first case but the whole sum in the second.
Vector3 GetUndockSectorPosition(const Unit& dockUnit, Ref<Unit> undockingUnit, float undockedUnitRadius,
                                float distanceMultiplier) {
    const float undockDistance = GameSettings::Current().UndockDistance;
    const Ref<UnitHangarBay> bay = BayOf(undockingUnit);
    const SceneObject& exit = bay ? bay->GetObject() : dockUnit.GetObject();
    const float distance = bay ? undockDistance + undockedUnitRadius * distanceMultiplier
                               : (DisplayRadiusOf(dockUnit) + undockedUnitRadius + undockDistance) * distanceMultiplier;
    // The exit is worked out in world space and then converted, as callers expect a position
    // relative to the sector.
    return dockUnit.GetSector()->ToLocalPosition(exit.GetPosition() + exit.GetForward() * distance);
}

// Treats the plain undock position as a wish and lets the finder settle the final one. A null unit
// is given radius 0.
Vector3 GetSafeUndockSectorPosition(const Unit& dockUnit, Ref<Unit> undockingUnit, float distanceMultiplier) {
    const float radius = undockingUnit ? DisplayRadiusOf(*undockingUnit) : 0;
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        *dockUnit.GetSector(), GetUndockSectorPosition(dockUnit, undockingUnit, radius, distanceMultiplier), radius,
        GameController::Instance()->NonOVerlappingUnitsMask);
}

Quaternion GetUndockRotation(const Unit& /*dockUnit*/, Ref<Unit> undockingUnit) {
    const Ref<UnitHangarBay> bay = BayOf(undockingUnit);
    return bay ? bay->GetObject().GetRotation() : Quaternion();
}

bool IsWithinDistanceOf(const Unit& unit, const Unit& otherUnit, float requiredDistance) {
    const float betweenCentres = Distance(unit.GetObject().GetPosition(), otherUnit.GetObject().GetPosition());
    // Measures the gap between the rims: centres 100 apart with radii of 30 and 40 leave 30.
    // Overlapping units give a negative gap and pass any requirement of 0 or more.
    return betweenCentres - DisplayRadiusOf(unit) - DisplayRadiusOf(otherUnit) < requiredDistance;
}

int GetCountOfStationPurposeWithinRadius(const Unit& unit, StationPurpose stationPurpose) {
    return EngineKVO::Instance()->CountUnitsInArea(
        *unit.GetSector(), unit.GetSectorPosition(), unit.Radius, GameController::Instance()->StationsMask,
        [&](Unit& station) { return station.GetUnitClass()->stationPurpose == stationPurpose; });
}

// The centres end up both radii plus 50 apart, in a random horizontal direction. Different sectors
// only cause a warning: the local position is still set, and the unit's sector is not changed.
void MoveNearTo(Unit& unit, const Unit& otherUnit) {
    if (unit.GetSector() != otherUnit.GetSector()) Log::Warning("Units are not in the same sector");
    const float distance = DisplayRadiusOf(unit) + DisplayRadiusOf(otherUnit) + MoveNearGap;
    unit.GetObject().SetLocalPosition(otherUnit.GetObject().GetLocalPosition() +
                                      Geometry::RandomXZUnitVector() * distance);
}

void LookAt(Unit& unit, const Unit& otherUnit) {
    unit.GetObject().SetLocalRotation(LookRotation(otherUnit.GetSectorPosition() - unit.GetSectorPosition()));
}

Vector3 GetRandomSectorPositionWithinRadius(const Unit& unit, float radiusMultiplier) {
    // The distance is drawn evenly, not the area, so positions gather towards the centre. The
    // height is then set to 0.
    const float distance = Random::Range(0.f, unit.Radius * radiusMultiplier);
    return WithY(unit.GetSectorPosition() + Geometry::RandomXZUnitVector() * distance, 0);
}

void ClearZAndXRotation(Unit& unit) {
    // Takes the heading from the forward vector instead of the stored angles, and drops pitch and
    // roll.
    unit.GetObject().SetLocalEulerAngles({0, Yaw(unit.GetObject().GetForward()), 0});
}

void ClearXRotation(Unit& unit) {
    const Vector3 angles = unit.GetObject().GetLocalEulerAngles();
    unit.GetObject().SetLocalEulerAngles({0, angles.y, angles.z});
}

// Sorts its own copy by jump distance between sectors. Units at equal distance keep their given
// order, and each needs a sector.
std::vector<Ref<Unit>> OrderByDistanceFromSector(std::vector<Ref<Unit>> units, const Sector& sourceSector) {
    std::ranges::stable_sort(units, {},
                             [&](Ref<Unit> unit) { return sourceSector.GetJumpDistanceTo(*unit->GetSector()); });
    return units;
}

// Only the source unit's sector matters, so units sharing that sector are not ordered by how near
// they are to it.
std::vector<Ref<Unit>> OrderByDistanceFromUnit(std::vector<Ref<Unit>> units, const Unit& sourceUnit) {
    return OrderByDistanceFromSector(std::move(units), *sourceUnit.GetSector());
}

}  // namespace UnitExtensions
