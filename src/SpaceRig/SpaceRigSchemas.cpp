/*
 * Lists, type by type, the fields that each sky record or component puts into its schema. A member
 * added to one of these types becomes part of the schema only once it is listed here as well.
 */
#include "SpaceRig/SkyAssets.h"
#include "SpaceRig/SpaceConstructorSettings.h"

DESCRIBE_RECORD(SpaceConstructorParams) {
    // NebulaComplexity has to stay listed, since saved games keep it.
    schema.Fields(FIELD(nebulaBrightness), FIELD(NebulaColors), FIELD(NebulaStyles), FIELD(NebulaComplexity),
                  FIELD(NebulaCount), FIELD(NebulaTextureCount), FIELD(StarsIntensity), FIELD(starsCount));
}

DESCRIBE_RECORD(SpaceConstructorNebulaColourSetting) { schema.Fields(FIELD(NebulaColours), FIELD(Weighting)); }

DESCRIBE(SpaceConstructorSettings) {
    schema.Fields(FIELD(NebulaColourSettings), FIELD(MinStarsIntensity), FIELD(MaxStarsIntensity),
                  FIELD(StarsIntensityPower), FIELD(MinNebulaCount), FIELD(MaxNebulaCount), FIELD(NebulaCountPower));
}

DESCRIBE(NebulaAsset) {
    schema.Fields(FIELD(Brightness), FIELD(Style), FIELD(Colour), FIELD(Enabled), FIELD(Group), FIELD(TypeId),
                  FIELD(VariantId));
}

DESCRIBE(StarsAsset) { schema.Fields(FIELD(Count)); }
