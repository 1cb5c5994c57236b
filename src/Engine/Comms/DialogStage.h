#pragma once

#include "Platform/Scene/Component.h"

// One page of an authored conversation.
class DialogStage : public Component {
    COMPONENT(DialogStage, Component)

public:
    int UniqueId = -1;

    void Init();
};
