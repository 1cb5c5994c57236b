#pragma once

#include "Platform/Scene/Component.h"

// Tuning of conversations with NPCs.
class DynamicCommsSettings : public Component {
    COMPONENT(DynamicCommsSettings, Component)
};
