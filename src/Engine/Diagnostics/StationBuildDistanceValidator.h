#pragma once

#include "Platform/Scene/Component.h"

// Warns about stations that stand closer together than the building rules allow.
class StationBuildDistanceValidator : public Component {
    COMPONENT(StationBuildDistanceValidator, Component)

public:
    void Validate() const;
};
