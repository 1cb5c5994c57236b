/*
 * Describes the stored fields of a portrait's colour channels and layer types.
 */
#include "Avatars/AvatarAsset.h"

DESCRIBE(AvatarAssetColourChannel) { schema.Fields(FIELD(Id)); }
DESCRIBE(AvatarLayerType) { schema.Fields(FIELD(Id), FIELD(Name), FIELD(ColourChannel)); }
