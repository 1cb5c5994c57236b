#pragma once

#include "Platform/Scene/Component.h"

class ThrusterDrawDistanceSetting;

// Thruster draw distances, indexed by the graphics quality level.
class ThrusterDrawDistanceSettings : public Component {
    COMPONENT(ThrusterDrawDistanceSettings, Component)

public:
    std::vector<Ref<ThrusterDrawDistanceSetting>> QualityLevelSettings;
};
