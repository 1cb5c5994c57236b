/*
 * Holds the lower and upper limit for the length of a fleet name.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Fleet name length limits.
class GeneralFleetSettings : public Component {
    COMPONENT(GeneralFleetSettings, Component)

public:
    int MinNameLength = 3;
    // Must not drop below MinNameLength, or no name can satisfy both limits.
    int MaxNameLength = 20;
};
