#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class Sector;
class UniverseBoundsSettings;

// Lays the sectors out in the scene: the active one at the origin and the others on a grid around it, by id.
namespace SectorPositioner {

void PositionSectors(std::vector<Ref<Sector>> sectors, const UniverseBoundsSettings& boundsSettings);

}  // namespace SectorPositioner
