#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// How lists name the player's ships.
namespace ShipListHelper {

std::string GetShipNameClassAndFleetWithEmbeddedFleetSprite(Unit& unit, bool shortName, bool omitFleetNameIfSingleShip,
                                                            bool shortFleetName);

}  // namespace ShipListHelper
