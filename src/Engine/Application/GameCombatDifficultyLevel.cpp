/*
 * Registers the level's name and both damage multipliers with the component schema.
 */
#include "Engine/Application/GameCombatDifficultyLevel.h"

DESCRIBE(GameCombatDifficultyLevel) {
    schema.Fields(FIELD(Name), FIELD(PlayerDamageReceivedMultiplier), FIELD(PlayerDamageDealtMultiplier));
}
