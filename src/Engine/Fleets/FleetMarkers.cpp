#include "Engine/Fleets/FleetMarkers.h"

#include "Engine/Fleets/Fleet.h"

DESCRIBE(AutoPilotGroup) {}
DESCRIBE(FleetStatistics) {}

void AutoPilotGroup::OnCreated() { fleet = GetComponent<Fleet>(); }
