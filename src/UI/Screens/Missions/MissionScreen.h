#pragma once

#include "UI/EngineScreen.h"

class Mission;

// One mission and its objectives.
class MissionScreen : public EngineScreen {
    COMPONENT(MissionScreen, EngineScreen)

public:
    Ref<Mission> mission;

    void RefreshMissionStateChangeTime();
};
