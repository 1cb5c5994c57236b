#pragma once

#include "Platform/Scene/Component.h"

// A share of the universe's ship cap. Each faction type that names it may field that many ships.
class FactionShipCapType : public Component {
    COMPONENT(FactionShipCapType, Component)

public:
    float Weighting = 0;
};
