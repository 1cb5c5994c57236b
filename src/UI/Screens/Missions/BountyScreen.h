#pragma once

#include "UI/EngineScreen.h"

class FactionBountyBoard;

// A faction's bounty board.
class BountyScreen : public EngineScreen {
    COMPONENT(BountyScreen, EngineScreen)

public:
    Ref<FactionBountyBoard> BountyBoard;
};
