/*
 * Three small multipliers that start between 0.05 and 0.1; the class only stores them and applies
 * none.
 */
#pragma once

#include "Platform/Scene/Component.h"

// How deeds change a faction's virtue.
class VirtueChangeSettings : public Component {
    COMPONENT(VirtueChangeSettings, Component)

public:
    float KilledUnitSignificanceMultiplier = 0.05f;
    float SignificanceOfIllegalStationConstructed = 0.1f;
    float SignificanceOfIllegalCargoTradedPer1kValue = 0.05f;
};
