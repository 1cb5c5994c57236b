#include "Engine/Projectiles/Explosion.h"

DESCRIBE(Explosion) { schema.Fields(FIELD(explosionClass), FIELD(IgnoreShields)); }

void Explosion::OnUpdate() {
    if (isReady) Destroy(*this);
}
