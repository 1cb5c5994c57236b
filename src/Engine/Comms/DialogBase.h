#pragma once

#include "Platform/Scene/Component.h"

// An authored conversation.
class DialogBase : public Component {
    COMPONENT(DialogBase, Component)

public:
    int UniqueId = -1;

    void Init();
};
