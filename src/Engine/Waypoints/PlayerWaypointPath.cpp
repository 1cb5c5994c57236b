#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Units/Unit.h"

void PlayerWaypointPath::SetWaypoint(std::optional<PlayerWaypoint> value) {
    waypoint = value;
    waypointHasChanged = true;
    if (!waypoint) waypointPath.clear();
}

bool PlayerWaypointPath::IsFirstNavpoint(const Unit& unit) const { return waypoint && !waypointPath.empty() && waypointPath.front().TargetSectorObject == unit; }
