#pragma once

#include "Platform/Scene/Component.h"

// What mercenaries charge, and for how long they can be hired.
class MercenarySettings : public Component {
    COMPONENT(MercenarySettings, Component)

public:
    float CombatRatingToHourRateConversion = 2000;
};
