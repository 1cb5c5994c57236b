/*
 * Registers the marker components with empty schemas, as they hold no fields.
 */
#include "Engine/ActiveUnits/ActiveUnitMarkers.h"

DESCRIBE(ActiveUnitHangarBay) {}
DESCRIBE(ActiveUnitDebrisReceiver) {}
DESCRIBE(ActiveUnitWaypoint) {}
DESCRIBE(ActiveWormhole) {}
DESCRIBE(HullTargetPosition) {}
