/*
 * Init links the marker to its Unit component; until then GetUnit is empty.
 */
#include "Engine/Units/UnitWaypoint.h"

#include "Engine/Units/Unit.h"

DESCRIBE(UnitWaypoint) {}

void UnitWaypoint::Init() { unit = GetComponent<Unit>(); }
