#pragma once

#include "Platform/Scene/Component.h"

class Mission;

// The buttons that a mission offers.
class MissionOptionsController : public Component {
    COMPONENT(MissionOptionsController, Component)

public:
    void SetMission(Ref<Mission> value);
};
