#pragma once

#include "Platform/Scene/Component.h"

// The short notices that appear over the game.
class HudQuickMsg : public Component {
    COMPONENT(HudQuickMsg, Component)

public:
    void AddMessage(const std::string& message, float waitTime = 0);
    void AddChangeInCreditsMessage(int change);
    void ClearMessages();
};
