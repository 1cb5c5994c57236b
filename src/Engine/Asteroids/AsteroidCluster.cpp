/*
 * Finds a cluster's unit, preferring the one set explicitly over the component beside it.
 */
#include "Engine/Asteroids/AsteroidCluster.h"

#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Units/Unit.h"

DESCRIBE(AsteroidCluster) { schema.Fields(REQUIRED(asteroidType)); }

Ref<Unit> AsteroidCluster::GetUnit() const { return unit ? unit : GetComponent<Unit>(); }
