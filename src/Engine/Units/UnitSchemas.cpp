/*
 * Gathers the schema descriptions of several unit data types, which hold values and have no
 * behaviour here. Records are described with DESCRIBE_RECORD and components with DESCRIBE. A
 * member that is not listed is not part of its type's schema, so a new one must be added here as
 * well as to its struct or class.
 */
#include "Engine/Units/DamageType.h"
#include "Engine/Units/UnitAttributeLevels.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitSeries.h"
#include "Engine/Units/UnitThrusterClass.h"
#include "Platform/Rendering/ParticleEmitter.h"

DESCRIBE_RECORD(DamageType) {
    schema.Fields(FIELD(Damage), FIELD(MiningDamage), FIELD(shieldDamageType), FIELD(ComponentDamageMultiplier));
}

DESCRIBE_RECORD(UnitAttributeLevels) { schema.Fields(FIELD(AttributeType), FIELD(BaseValue), FIELD(ChangePerLevel)); }

// A record, because UnitThrusterClass holds these by value in a vector and not through Ref.
DESCRIBE_RECORD(UnitThrusterParticleSystem) {
    schema.Fields(FIELD(ParticleSystemPrefab), FIELD(MinEmissionRate), FIELD(DrawDistanceMultiplier));
}

DESCRIBE(UnitThrusterClass) { schema.Fields(FIELD(UnitThrusterParticleSystems)); }

DESCRIBE(UnitClassDisplayData) {
    schema.Fields(FIELD(Width), FIELD(Radius), FIELD(BuildBlockerRadius), FIELD(NormalCollisionDisabled),
                  FIELD(ActiveUnitClassName), FIELD(ActiveUnitClassNameDistant), FIELD(ThumbnailSpriteName),
                  FIELD(RenderIconSpriteName), FIELD(ThumbnailIconSpriteColor), FIELD(ForceThumbnailIconSpriteColor),
                  FIELD(ApplyThumbnailHullColor), FIELD(HUDTargetBracketsRadiusMultiplier),
                  FIELD(CameraOrbitDistanceMultipler), FIELD(HudCompassManualFudgeOffset),
                  FIELD(HudCompassRadiusFudgeMultiplier), FIELD(SectorMapMinDrawSize));
}

// Described without fields: the type is known to the schema but lists no data of its own.
DESCRIBE(UnitController) {}

DESCRIBE(UnitSeries) {
    schema.Fields(FIELD(Name), FIELD(ShortName), FIELD(Description), FIELD(ShortDescription), FIELD(DisplayOrder));
}
