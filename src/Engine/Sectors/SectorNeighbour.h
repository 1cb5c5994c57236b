#pragma once

#include "Platform/Scene/Ref.h"

class Sector;
class Wormhole;

// A link out of a sector: where it leads, and the gate on this side.
struct SectorNeighbour {
    Ref<Sector> sector;
    Ref<Wormhole> ConnectingGate;

    bool IsStableConnection() const;
    bool IsPassable(bool includeUnstable) const { return includeUnstable || IsStableConnection(); }
    bool operator==(const SectorNeighbour&) const = default;
};
