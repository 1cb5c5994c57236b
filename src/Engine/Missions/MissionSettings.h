#pragma once

#include "Platform/Scene/Component.h"

// Tuning of running missions.
class MissionSettings : public Component {
    COMPONENT(MissionSettings, Component)
};
