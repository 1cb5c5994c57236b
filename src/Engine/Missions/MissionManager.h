#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Keeps the stations' job boards stocked.
class MissionManager : public Component {
    COMPONENT(MissionManager, Component)

public:
    void ReplenishUnitMissions(Unit& unit);
};
