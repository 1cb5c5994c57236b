#pragma once

#include "Common/Enum.h"

// The kinds of thing that exist in a sector. A unit has exactly one; filters combine them.
enum class UnitType {
    None = 0,
    Ship = 1,
    Station = 2,
    Cargo = 4,
    Wormhole = 8,
    Asteroid = 16,
    Debris = 32,
    NavBuoy = 64,
    Projectile = 128,
    Planet = 256,
    AsteroidCluster = 512,
    GasCloud = 1024,
    Waypoint = 2048,
    Any = 65535,
};
ENUM_NAMES(UnitType, None, Ship, Station, Cargo, Wormhole, Asteroid, Debris, NavBuoy, Projectile, Planet,
           AsteroidCluster, GasCloud, Waypoint, Any)
ENUM_FLAGS(UnitType)
