#pragma once

#include "Platform/Scene/Component.h"

class Toggle;

// Switches of the game's debug settings; they last for the rest of the run and are never saved.
class GodModeAdvancedOptions : public Component {
    COMPONENT(GodModeAdvancedOptions, Component)

public:
    Ref<Toggle> UnitUpdateEnabledToggle;
    Ref<Toggle> NpcUpdateEnabledToggle;
    Ref<Toggle> NpcPathfindingEnabledToggle;
    Ref<Toggle> NpcTargettingEnabledToggle;
    Ref<Toggle> ScanningEnabledToggle;
    Ref<Toggle> CollisionEnabledToggle;
    Ref<Toggle> FactionUpdateEnabledToggle;
    Ref<Toggle> FactionAIUpdateEnabledToggle;
    Ref<Toggle> FleetUpdateEnabledToggle;

protected:
    void OnCreated() override;
};
