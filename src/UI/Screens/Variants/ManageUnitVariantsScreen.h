#pragma once

#include "UI/ScreenBase.h"

// The player's ship designs.
class ManageUnitVariantsScreen : public ScreenBase {
    COMPONENT(ManageUnitVariantsScreen, ScreenBase)
};
