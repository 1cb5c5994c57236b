/*
 * Registers the rule fields with the component's schema and passes the faction spawning rule on to
 * the engine. The other rules aren't pushed anywhere here; they stay on the component to be read.
 */
#include "Engine/WorldSeeding/ScenarioOptions.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"

DESCRIBE(ScenarioOptions) {
    schema.Fields(FIELD(FactionSpawningEnabled), FIELD(AsteroidRespawningEnabled), FIELD(AsteroidRespawnTime),
                  FIELD(RespawnOnDeath), FIELD(Permadeath), FIELD(AllowTeleporting),
                  FIELD(PlayerPropertyAttackNotifications), FIELD(AllowStationCapture), FIELD(AllowAbandonShip));
}

void ScenarioOptions::ApplyOptions(WorldBase& world) const {
    if (const Ref<EngineKVO> engine = world.GetEngine()) engine->SetFactionSpawningEnabled(FactionSpawningEnabled);
}
