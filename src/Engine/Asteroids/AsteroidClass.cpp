/*
 * Lists what content can set for an asteroid class. Each yield item must name its ore, whereas the
 * explosion may be missing, as Asteroid tests for it before use.
 */
#include "Engine/Asteroids/AsteroidClass.h"

#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Projectiles/ExplosionClass.h"

DESCRIBE_RECORD(AsteroidYieldItem) { schema.Fields(REQUIRED(cargoClass), FIELD(Weight)); }

DESCRIBE(AsteroidClass) {
    schema.Fields(FIELD(asteroidType), FIELD(AsteroidYieldItems), FIELD(ProbabilityOfYield), FIELD(MinYieldQuantity),
                  FIELD(MaxYieldQuantity), FIELD(MinTotalYield), FIELD(MaxTotalYield), FIELD(RandomYieldPositions),
                  FIELD(YieldExplosionClass));
}
