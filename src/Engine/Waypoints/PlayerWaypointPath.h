#pragma once

#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Waypoints/PlayerWaypoint.h"

class Sector;
class Unit;

// The route to one of the player's waypoints, kept fresh as the player and the target move.
class PlayerWaypointPath : public Object {
public:
    int UniqueId = 0;  // 0 for the custom path
    bool IsCustomPath = false;
    bool AutoRemoveWaypoint = false;             // on arrival
    float WaypointPathCalculationFrequency = 2;  // seconds between timed recomputations

    const std::optional<PlayerWaypoint>& GetWaypoint() const { return waypoint; }
    void SetWaypoint(std::optional<PlayerWaypoint> value);
    void NotifyWaypointChanged() { waypointHasChanged = true; }
    bool HasWaypoint() const { return waypoint.has_value(); }
    const std::vector<WorldNavpoint>& GetWaypoints() const { return waypointPath; }
    std::optional<WorldNavpoint> GetFirstWaypoint() const;
    Colour GetWaypointColor() const;
    bool HasValidPath() const { return HasWaypoint() && !waypointPath.empty(); }
    bool IsFirstNavpoint(const Unit& unit) const;
    bool LostTrackOfCustomPathTarget(const Unit& unit) const;
    bool IsPlayerAtWaypoint() const;

    void UpdatePath(bool forcePathRefresh);
    void PathFind();

private:
    std::optional<PlayerWaypoint> waypoint;
    std::vector<WorldNavpoint> waypointPath;  // the first is the next place to fly to
    bool waypointHasChanged = false;
    Ref<Sector> lastKnownPlayerScene;
    float nextWaypointPathCalc = 0;  // engine seconds
};
