#pragma once

#include "Platform/Scene/Component.h"

class Fleet;

// Marks the fleet that flies the player's ship on autopilot.
class AutoPilotGroup : public Component {
    COMPONENT(AutoPilotGroup, Component)

public:
    Ref<Fleet> GetFleet() const { return fleet; }

protected:
    void OnCreated() override;

private:
    Ref<Fleet> fleet;
};

// Counters that may be attached to a fleet.
class FleetStatistics : public Component {
    COMPONENT(FleetStatistics, Component)

public:
    int NumTimesSentForRearming = 0;
    int NumTimesRegrouped = 0;
    int NumOrdersQueued = 0;
    int NumOrdersTimedOut = 0;
    int NumOrdersCompleted = 0;
    int MostShipsInFleet = 0;
    int NumTimesEnteredCombatInterception = 0;
};
