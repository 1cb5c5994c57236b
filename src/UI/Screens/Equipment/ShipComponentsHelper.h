#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class ComponentBay;
class Unit;

// Which of a unit's bays the interface shows, and in which order.
namespace ShipComponentsHelper {

// Bays not hidden from trade, by their type's trade order and then by name; equal keys keep the holder's order.
std::vector<Ref<ComponentBay>> GetUnitVisibleBays(const Unit& unit);

}  // namespace ShipComponentsHelper
