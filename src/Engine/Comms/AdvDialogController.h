#pragma once

#include "Platform/Scene/Component.h"

// Holds the personal messages that NPCs send the player, by type.
class AdvDialogController : public Component {
    COMPONENT(AdvDialogController, Component)

public:
    void Init();
};
