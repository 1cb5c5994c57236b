/*
 * Gives each stage of a trip a number and a name; a stage missing from ENUM_NAMES would print as
 * its number.
 */
#pragma once

#include "Common/Enum.h"

// The progress of a passenger trip.
enum class ActiveTransportPassengerOrderState {
    None = 0,
    GoPickup = 1,
    PickingUp = 2,
    Transporting = 3,
    Disembarking = 4,
    PostDeliver = 5,
    Embarking = 6
};
ENUM_NAMES(ActiveTransportPassengerOrderState, None, GoPickup, PickingUp, Transporting, Disembarking, PostDeliver,
           Embarking)
