#pragma once

#include "Platform/Scene/Ref.h"

class Fleet;

// What the fleet lists show.
namespace FleetsHelper {

bool ShouldShowFleet(Ref<Fleet> fleet, bool showSingleShips);
bool PlayerHasAnyVisibleFleets(bool includeSingleShips);
bool ShouldShowFleetContextMenu(Ref<Fleet> fleet);
void ViewFleet(Fleet& fleet);  // on the sector map

}  // namespace FleetsHelper
