#pragma once

#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Scene/Component.h"

// Keeps the routes to the player's own waypoint and to those of the active mission.
class PlayerWaypointController : public Component {
    COMPONENT(PlayerWaypointController, Component)

public:
    void Init();
    PlayerWaypointPath& GetCustomPath() { return customPath; }
    const std::vector<Ref<PlayerWaypointPath>>& GetMissionPaths() const { return activeMissionPaths; }
    void RefreshAllPaths();

private:
    PlayerWaypointPath customPath;
    std::vector<Ref<PlayerWaypointPath>> activeMissionPaths;
};
