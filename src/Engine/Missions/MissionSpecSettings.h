#pragma once

#include "Platform/Scene/Component.h"

// Tuning of job offers.
class MissionSpecSettings : public Component {
    COMPONENT(MissionSpecSettings, Component)
};
