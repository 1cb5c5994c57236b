#include "Engine/Npcs/NpcPilotSettings.h"

DESCRIBE(NpcPilotSettings) {
    schema.Fields(FIELD(CombatEfficiency), FIELD(RestrictedWeaponPreference), FIELD(UseCloakPreference),
                  FIELD(UsesCloak), FIELD(AICheatAmmo), FIELD(AllowDitchShip));
}
