#pragma once

#include "UI/EngineScreen.h"

// The player's inbox.
class MessagesUI : public EngineScreen {
    COMPONENT(MessagesUI, EngineScreen)
};
