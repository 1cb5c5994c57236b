#include "Engine/Fleets/FleetMarkers.h"

DESCRIBE(AutoPilotGroup) {}
DESCRIBE(FleetStatistics) {}

void AutoPilotGroup::OnCreated() { fleet = GetComponent<Fleet>(); }
