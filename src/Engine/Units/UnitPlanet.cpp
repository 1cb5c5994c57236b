/*
 * Lists the schema fields of planets, moons and planet classes, and tells a moon by its Moon
 * component.
 */
#include "Engine/Units/UnitPlanet.h"

#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Sprite.h"

DESCRIBE(UnitPlanet) { schema.Fields(FIELD(Rotation), FIELD(RotationRateMultiplier)); }

DESCRIBE(Moon) { schema.Fields(FIELD(OrbitingAroundUnit), FIELD(OffsetFromPlanet)); }

DESCRIBE(PlanetClass) { schema.Fields(FIELD(PlanetSprite)); }

bool UnitPlanet::IsMoon() const { return static_cast<bool>(GetComponent<Moon>()); }
