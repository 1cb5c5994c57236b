#pragma once

#include "UI/EngineScreen.h"

class Faction;

// The scratch-card game of a bar.
class ScratchcardScreen : public EngineScreen {
    COMPONENT(ScratchcardScreen, EngineScreen)

public:
    Ref<Faction> faction;
};
