#pragma once

class Fleet;

// What the fleet lists do on screen beside the engine's rules of which fleets they show
// (Engine/Fleets/Command/FleetsHelper.h): open a fleet on the map and warn of a full one.
namespace FleetsHelper {

void ViewFleet(Fleet& fleet);  // on the sector map
void TooManyShipsInFleetMessage();

}  // namespace FleetsHelper
