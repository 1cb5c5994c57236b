#pragma once

#include "Common/Enum.h"

// What a station is for. A station class has exactly one; filters combine them.
enum class StationPurpose {
    None = 0,
    Refinery = 1,
    TradeStation = 2,
    Factory = 4,
    Shipyard = 8,
    Equipment = 16,
    Repair = 32,
    Defence = 64,
    RESERVED = 128,
    Satellite = 256,
    Bar = 512,
    SectorControl = 1024,
    Outpost = 2048,
    Scrapyard = 4096,
};
ENUM_NAMES(StationPurpose, None, Refinery, TradeStation, Factory, Shipyard, Equipment, Repair, Defence, RESERVED,
           Satellite, Bar, SectorControl, Outpost, Scrapyard)
ENUM_FLAGS(StationPurpose)
