#pragma once

#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Scene/Component.h"

class GamePlayer;
class Mission;

// Keeps the routes to the player's own waypoint and to those of the mission the player follows.
class PlayerWaypointController : public Component {
    COMPONENT(PlayerWaypointController, Component)

public:
    static constexpr int CustomWaypointPathId = 0;
    int MaxMissionPaths = 8;

    void Init();  // once, at engine start
    PlayerWaypointPath& GetCustomPath() { return customPath; }
    std::optional<PlayerWaypoint> GetCustomPathWaypoint() const { return customPath.GetWaypoint(); }
    const std::vector<Ref<PlayerWaypointPath>>& GetMissionPaths() const { return activeMissionPaths; }
    void UpdateMissionPathWaypoints();
    void RefreshActiveMissionPaths();
    void RefreshCustomPath() { customPath.UpdatePath(true); }
    void RefreshAllPaths();
    void PopulateWaypointCacheFromMission(const Mission& mission);

protected:
    void OnUpdate() override;

private:
    void RepopulateWaypointCache(Ref<GamePlayer> player);
    void ApplyWaypointsToMissionPaths();

    PlayerWaypointPath customPath;
    std::vector<std::unique_ptr<PlayerWaypointPath>> missionPathCache;
    std::vector<Ref<PlayerWaypointPath>> activeMissionPaths;
    std::vector<PlayerWaypoint> waypointCache;  // refilled every frame
};
