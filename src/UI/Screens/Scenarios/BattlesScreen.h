#pragma once

#include "UI/ScreenBase.h"

// The list of prepared battles.
class BattlesScreen : public ScreenBase {
    COMPONENT(BattlesScreen, ScreenBase)
};
