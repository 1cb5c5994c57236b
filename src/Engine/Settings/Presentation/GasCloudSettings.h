/*
 * Holds gas cloud defaults; maximum scale to reference radius is 5000 / 4000, or 1.25.
 */
#pragma once

#include "Platform/Scene/Component.h"

// How gas clouds are drawn.
class GasCloudSettings : public Component {
    COMPONENT(GasCloudSettings, Component)

public:
    float TransitionRate = 1;
    float BilboardMaxScale = 5000;
    float BilboardMaxScaleReferenceRadius = 4000;
};
