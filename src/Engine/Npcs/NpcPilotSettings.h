#pragma once

#include "Platform/Scene/Component.h"

class NpcPilot;

// One pilot's skill and habits.
class NpcPilotSettings : public Component {
    COMPONENT(NpcPilotSettings, Component)

public:
    // 0 clumsy .. 1 skilled. The pilot that flies by these settings keeps a copy of it beside its tick (every look for
    // containers reads the skill, and these settings lie a line of memory apart), so it changes only here.
    float GetCombatEfficiency() const { return CombatEfficiency; }
    void SetCombatEfficiency(float value);
    // Makes `pilot` the one whose copy of the skill these settings keep right, unless another already is: gives
    // whether it is.
    bool KeepSkillFor(NpcPilot& pilot);

    float RestrictedWeaponPreference = 0.5f;
    float UseCloakPreference = 0.2f;
    bool UsesCloak = true;
    bool AICheatAmmo = false;
    bool AllowDitchShip = true;

protected:
    void OnDestroyed() override;

private:
    float CombatEfficiency = 0.5f;  // content names it so
    Ref<NpcPilot> skillReader;
};
