/*
 * Keeps a pilot's copy of the combat efficiency in step with the value stored here. A pilot signs
 * up through KeepSkillFor, later changes reach it from SetCombatEfficiency, and OnDestroyed tells
 * it that the settings are going.
 */
#include "Engine/Npcs/NpcPilotSettings.h"

#include "Engine/Npcs/NpcPilot.h"

DESCRIBE(NpcPilotSettings) {
    schema.Fields(FIELD(CombatEfficiency), FIELD(RestrictedWeaponPreference), FIELD(UseCloakPreference),
                  FIELD(UsesCloak), FIELD(AICheatAmmo), FIELD(AllowDitchShip));
}

void NpcPilotSettings::SetCombatEfficiency(float value) {
    CombatEfficiency = value;
    if (skillReader) skillReader->OnSkillChanged(value);
}

bool NpcPilotSettings::KeepSkillFor(NpcPilot& pilot) {
    if (skillReader && skillReader != pilot) return false;
    // The current value is not sent here; only later changes are.
    skillReader = pilot;
    return true;
}

void NpcPilotSettings::OnDestroyed() {
    if (skillReader) skillReader->OnSettingsGone();
}
