#include "Engine/WorldSeeding/ScenarioOptions.h"

DESCRIBE(ScenarioOptions) {
    schema.Fields(FIELD(FactionSpawningEnabled), FIELD(AsteroidRespawningEnabled), FIELD(AsteroidRespawnTime),
                  FIELD(RespawnOnDeath), FIELD(Permadeath), FIELD(AllowTeleporting),
                  FIELD(PlayerPropertyAttackNotifications), FIELD(AllowStationCapture), FIELD(AllowAbandonShip));
}
