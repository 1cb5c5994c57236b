#pragma once

#include <vector>

#include "Platform/Scene/Layers.h"
#include "Platform/Scene/Ref.h"

class Unit;

// The look around that automatic turrets and point defence both begin with.
namespace HostileScan {

// False unless the unit's faction has lately seen an enemy in its sector.
bool IsWorthwhile(const Unit& unit);
// Asks for the lines that IsWorthwhile reads first, once the entries of the unit's sector and faction have come: the
// line of the sector's id, where it keeps its latest sightings by faction, and the faction's line with its intel.
void RequestWorthwhileReads(const Unit& unit);
// The units on those layers within the radius that the unit's faction is hostile to.
std::vector<Ref<Unit>> FindHostiles(const Unit& unit, float radius, LayerMask mask);

}  // namespace HostileScan
