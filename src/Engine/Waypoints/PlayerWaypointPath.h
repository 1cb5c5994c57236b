#pragma once

#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Waypoints/PlayerWaypoint.h"

class Unit;

// The route to one of the player's waypoints.
class PlayerWaypointPath : public Object {
public:
    int UniqueId = 0;  // 0 for the custom path
    bool IsCustomPath = false;
    bool AutoRemoveWaypoint = false;  // on arrival

    const std::optional<PlayerWaypoint>& GetWaypoint() const { return waypoint; }
    void SetWaypoint(std::optional<PlayerWaypoint> value);
    bool HasWaypoint() const { return waypoint.has_value(); }
    const std::vector<WorldNavpoint>& GetWaypoints() const { return waypointPath; }
    std::optional<WorldNavpoint> GetFirstWaypoint() const;
    Colour GetWaypointColor() const;
    bool HasValidPath() const { return HasWaypoint() && !waypointPath.empty(); }
    bool IsFirstNavpoint(const Unit& unit) const;

private:
    std::optional<PlayerWaypoint> waypoint;
    std::vector<WorldNavpoint> waypointPath;
    bool waypointHasChanged = false;
};
