#pragma once

#include "Math/Vector.h"

// The point that a pilot flies to this tick, and how it means to get there.
struct NpcPilotNavpoint {
    Vector3 SectorPosition;
    bool Arrive = false;             // brake to a stop instead of passing through
    float ThrottleDotThreshold = 0;  // an arriving ship gives throttle only while it faces the point this well
    float ArrivalThreshold = 0;
};

enum class NpcPilotNavpointType { None, Combat, Fleet, Avoid };
