#pragma once

#include <memory>

#include "Engine/Factions/Intel/UniversePath.h"

class FactionIntel;
class Sector;

// Finds a route through the gates a faction knows. It heads for the goal on the map, so it is not always shortest.
namespace IntelUniversePathCalculator {
std::shared_ptr<const UniversePath> Calculate(const FactionIntel& intel, Sector& from, Sector& to,
                                              bool includeUnstableWormholes);
}
