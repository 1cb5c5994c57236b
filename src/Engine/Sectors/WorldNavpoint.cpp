/*
 * Builds route points and answers questions about them. The sector and position are copied when
 * the point is made, so one made from a unit keeps its place if the unit moves on.
 */
#include "Engine/Sectors/WorldNavpoint.h"

#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"

WorldNavpoint WorldNavpoint::FromUnit(Unit& unit) { return {unit.GetSector(), unit.GetSectorPosition(), unit}; }

WorldNavpoint WorldNavpoint::FromSectorPosition(Ref<Sector> sector, Vector3 sectorPosition) {
    return {sector, sectorPosition, {}};
}

Ref<Unit> WorldNavpoint::GetTargetRootSceneObject() const { return Unit::GetRoot(TargetSectorObject.As<Unit>()); }

Vector3 WorldNavpoint::GetTargetWorldPosition() const { return sector->ToWorldPosition(SectorPosition); }

// A bare position has no object that could move.
bool WorldNavpoint::IsStaticTarget() const { return !TargetSectorObject || TargetSectorObject->IsStatic(); }
