#pragma once

#include "Platform/Scene/Component.h"

// How far away thruster flames are drawn at one graphics quality level.
class ThrusterDrawDistanceSetting : public Component {
    COMPONENT(ThrusterDrawDistanceSetting, Component)

public:
    float FarDrawDistance = 400;
    float NearDrawDistance = 370;
};
