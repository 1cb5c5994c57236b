#pragma once

#include "Platform/Scene/Ref.h"

class Fleet;

// Divides a fleet in two for the player's fleet screens.
namespace FleetUtils {

bool CanSplitFleet(const Fleet& fleet);
// The leader stays; every other one of the remaining ships, by price, goes to the new fleet.
Ref<Fleet> SplitFleet(Fleet& fleet, Fleet& fleetPrefab);

}  // namespace FleetUtils
