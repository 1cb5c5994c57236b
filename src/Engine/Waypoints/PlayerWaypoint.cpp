/*
 * Resolves a waypoint to a place, asking the target unit first so that the waypoint follows it.
 */
#include "Engine/Waypoints/PlayerWaypoint.h"

#include "Engine/Units/Unit.h"

Ref<Sector> PlayerWaypoint::GetTargetSector() const { return TargetUnit ? TargetUnit->GetSector() : sector; }

Vector3 PlayerWaypoint::GetTargetSectorPosition() const {
    return TargetUnit ? TargetUnit->GetSectorPosition() : SectorPosition;
}
