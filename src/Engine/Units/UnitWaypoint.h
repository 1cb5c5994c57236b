#pragma once

#include "Platform/Scene/Component.h"

class PlayerWaypointPath;
class Unit;

// A marker in space that stands for one of the player's waypoint paths.
class UnitWaypoint : public Component {
    COMPONENT(UnitWaypoint, Component)

public:
    void Init();
    Ref<Unit> GetUnit() const { return unit; }
    Ref<PlayerWaypointPath> GetPlayerWaypointPath() const { return playerWaypointPath; }
    void SetPlayerWaypointPath(Ref<PlayerWaypointPath> value) { playerWaypointPath = value; }

private:
    Ref<Unit> unit;
    Ref<PlayerWaypointPath> playerWaypointPath;
};
