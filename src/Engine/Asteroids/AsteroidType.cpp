/*
 * Registers an asteroid type's fields with the component schema; of these, only the settings that
 * hold the field's scenery prefabs are entered as required.
 */
#include "Engine/Asteroids/AsteroidType.h"

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidFieldSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Sprite.h"

DESCRIBE(AsteroidType) {
    schema.Fields(FIELD(AsteroidUnitPrefabs), FIELD(AsteroidClusterPrefabs), FIELD(GasCloudPrefabs),
                  FIELD(PreferredWeighting), REQUIRED(asteroidFieldPrefabSettings), FIELD(AsteroidTypeSprite),
                  FIELD(UniverseMapSectorTypeSprite));
}
