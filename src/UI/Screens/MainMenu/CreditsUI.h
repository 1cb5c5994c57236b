#pragma once

#include "UI/ScreenBase.h"

// Who made the game. Everything it shows lives in its template.
class CreditsUI : public ScreenBase {
    COMPONENT(CreditsUI, ScreenBase)
};
