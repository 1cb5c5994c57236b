#pragma once

#include "Platform/Scene/Component.h"

// Health points restored by automatic repair.
class AutoRepairSettings : public Component {
    COMPONENT(AutoRepairSettings, Component)

public:
    float AutoRepairHealthPointsRestored = 4.16667f;
    float AutoRepairComponentHealthPointsRestored = 4.16667f;
};
