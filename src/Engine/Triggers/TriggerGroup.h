#pragma once

#include "Platform/Scene/Component.h"

// A scripted rule: when all its conditions hold, its actions run.
class TriggerGroup : public Component {
    COMPONENT(TriggerGroup, Component)

public:
    int UniqueId = -1;

    void FindTriggers();
    void Init();
};
