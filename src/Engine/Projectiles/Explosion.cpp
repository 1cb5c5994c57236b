/*
 * Removes the component on its first update after Init marked it ready.
 */
#include "Engine/Projectiles/Explosion.h"

#include "Engine/Projectiles/ExplosionClass.h"

DESCRIBE(Explosion) { schema.Fields(FIELD(explosionClass), FIELD(IgnoreShields)); }

void Explosion::OnUpdate() {
    if (isReady) Destroy(*this);
}
