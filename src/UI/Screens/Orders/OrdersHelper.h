#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Decides what the player may order, and gives the orders.
namespace OrdersHelper {

bool IsPilottedByNpc(const Unit& unit);

}  // namespace OrdersHelper
