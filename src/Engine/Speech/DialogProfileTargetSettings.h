#pragma once

#include "Platform/Scene/Component.h"

// Limits the dialog profile beside it to people of a certain character.
class DialogProfileTargetSettings : public Component {
    COMPONENT(DialogProfileTargetSettings, Component)

public:
    float MinAggression = 0;
    float MaxAggression = 1;
    float MinProperness = 0;
    float MaxProperness = 1;
    float MinVirtue = 0;
    float MaxVirtue = 1;
};
