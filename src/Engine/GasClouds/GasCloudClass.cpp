/*
 * Registers the fields of a kind of gas cloud with the schema.
 */
#include "Engine/GasClouds/GasCloudClass.h"

#include "Platform/Rendering/Sprite.h"

DESCRIBE(GasCloudClass) {
    schema.Fields(FIELD(DetectionRangeMultiplier), FIELD(UniverseMapSectorTypeSprite),
                  FIELD(UniverseMapSectorSpriteColor));
}
