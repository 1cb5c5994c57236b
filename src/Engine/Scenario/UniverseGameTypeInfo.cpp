/*
 * Registers the fields of a starting role and of the units that come with it. Both are plain data;
 * UniverseWorldSpawnData picks a unit by its index in SpawnUnits, so reordering that list changes
 * what existing spawn points create.
 */
#include "Engine/Scenario/UniverseGameTypeInfo.h"

#include "Engine/Units/UnitClass.h"

DESCRIBE(UniverseGameTypeSpawnUnit) { schema.Fields(FIELD(unitClass), FIELD(HealthMultiplier)); }

DESCRIBE(UniverseGameTypeInfo) {
    schema.Fields(FIELD(Name), FIELD(Description), FIELD(GameType), FIELD(DisplayIconOverrideUnitClass),
                  FIELD(PlayerSpawnUnit), FIELD(SpawnUnits), FIELD(StartingCredits), FIELD(DefaultVirtue),
                  FIELD(securityTypePreference), FIELD(SecurityTypePreferenceMultiplier),
                  FIELD(SpawnLocationVirtuePreference), FIELD(SpawnLocationVirtuePreferenceMultiplier),
                  FIELD(MinBonusWithSpawnedStationFaction), FIELD(MaxBonusWithSpawnedStationFaction));
}
