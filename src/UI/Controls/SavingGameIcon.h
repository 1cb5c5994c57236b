#pragma once

#include "Platform/Scene/Component.h"

// Shows for a moment that the game is being saved.
class SavingGameIcon : public Component {
    COMPONENT(SavingGameIcon, Component)

public:
    void Activate();
};
