/*
 * Stores a jump limit of 10 and a power of 2, both changeable.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Passenger destinations.
class PassengerGroupSettings : public Component {
    COMPONENT(PassengerGroupSettings, Component)

public:
    int MaxDestinationJumpDistance = 10;
    float MaxDistancePower = 2;
};
