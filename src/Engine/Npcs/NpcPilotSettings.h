#pragma once

#include "Platform/Scene/Component.h"

// One pilot's skill and habits.
class NpcPilotSettings : public Component {
    COMPONENT(NpcPilotSettings, Component)

public:
    float CombatEfficiency = 0.5f;  // 0 clumsy .. 1 skilled
    float RestrictedWeaponPreference = 0.5f;
    float UseCloakPreference = 0.2f;
    bool UsesCloak = true;
    bool AICheatAmmo = false;
    bool AllowDitchShip = true;
};
