#pragma once

#include "Platform/Scene/Ref.h"

class Sector;
class Wormhole;

// One step of a route between sectors: a sector and the gate that leads into it (none for the first).
struct UniversePathNode {
    Ref<Sector> sector;
    Ref<Wormhole> wormhole;
};
