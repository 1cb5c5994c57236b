/*
 * Scales the reach of a blast set off inside a gas cloud.
 */
#include "Engine/Projectiles/ExplosionModifier.h"

#include "Engine/GasClouds/GasCloudHelper.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/UnitGasCloud.h"

DESCRIBE(ExplosionModifier) {}
DESCRIBE(GasCloudInfluencedRadiusExplosionModifier) { schema.Fields(FIELD(MaxInfluence01)); }

float GasCloudInfluencedRadiusExplosionModifier::GetMaxDistance(Sector& sector, Vector3 sectorPosition,
                                                                float distance) const {
    const Ref<UnitGasCloud> cloud =
        GasCloudHelper::GetGasCloudAtWorldPosition(sector, sector.ToWorldPosition(sectorPosition));
    // A detection multiplier of 0.2 with MaxInfluence01 at 0.75 gives 1 - 0.8 * 0.75 = 0.4, so a
    // reach of 100 becomes 40.
    return cloud ? (1 - (1 - cloud->GetDetectionRangeMultiplier()) * MaxInfluence01) * distance : distance;
}
