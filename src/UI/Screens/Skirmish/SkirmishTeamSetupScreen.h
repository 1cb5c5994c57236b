#pragma once

#include "UI/ScreenBase.h"

// Edits the ships of one skirmish team.
class SkirmishTeamSetupScreen : public ScreenBase {
    COMPONENT(SkirmishTeamSetupScreen, ScreenBase)
};
