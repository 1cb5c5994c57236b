#pragma once

#include <array>

#include "Platform/Scene/Component.h"

class PlayerWaypointPath;
class Unit;
class UnitWaypoint;

// Keeps a marker unit in the world for each waypoint whose target the player cannot see.
class PlayerWaypointUnitSyncer : public Component {
    COMPONENT(PlayerWaypointUnitSyncer, Component)

public:
    static constexpr int MaxWaypointUnits = 8;

    Ref<Unit> CustomWaypointPrefab;
    Ref<Unit> MissionWaypointPrefab;
    double SyncWithWaypointsInterval = 2;  // real seconds

protected:
    void OnUpdate() override;

private:
    void UpdateMarkers();
    void CheckPaths();
    void CheckPath(PlayerWaypointPath& path);

    std::array<Ref<UnitWaypoint>, MaxWaypointUnits> allWaypointUnits;  // by path id
    std::vector<Ref<UnitWaypoint>> activeWaypointUnits;
    double nextCheckMissionWaypointsTime = 0;
};
