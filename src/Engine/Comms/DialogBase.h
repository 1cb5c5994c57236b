#pragma once

#include "Platform/Scene/Component.h"

// An authored conversation.
class DialogBase : public Component {
    COMPONENT(DialogBase, Component)

public:
    int UniqueId = -1;
    bool AllowDialogToShow = true;  // taken away when the mission it belongs to is over

    void Init();
};
