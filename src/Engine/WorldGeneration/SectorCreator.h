#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Creates the sectors of a generated universe.
namespace SectorCreator {

Quaternion SetSectorLightDirectionFromSeed(Sector& sector);

}  // namespace SectorCreator
