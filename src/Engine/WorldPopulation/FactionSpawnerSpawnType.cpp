/*
 * Registers the tuning fields of FactionSpawnerSpawnType under their own names, so that a schema
 * knows what a spawn type carries. The code holds no behaviour and no values; defaults live in the
 * class declaration, and the drawing from the ranges happens in the code that reads a spawn type.
 * The includes supply the full types behind the Ref fields, which the header only
 * forward-declares.
 */
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"

#include "Avatars/AvatarProfile.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Ranks/PilotRankingSystem.h"

// Each data member of the class is listed here, so a new member needs an entry too or the schema
// will not know it. IsFreelancer is absent because it is worked out from the two fixed ship
// counts.
DESCRIBE(FactionSpawnerSpawnType) {
    // TypeInfo alone is marked as required. The names pilotRankingSystem and PilotRankingSystems
    // are two separate entries, one reference and one list, and both spellings must match the
    // members exactly.
    schema.Fields(
        FIELD(PersonAvatarProfiles), FIELD(MinTimeBeforeSpawn), FIELD(SeedOnNewGame), FIELD(CanSpawnDuringGame),
        FIELD(ShouldHaveBountyBoard), FIELD(SeedCountMultiplier), FIELD(MinSeedCountMultiplier),
        FIELD(MaxSeedCountMultiplier), FIELD(MinPreferenceToPlaceBounty), FIELD(MaxPreferenceToPlaceBounty),
        FIELD(SeedCreditsPower), FIELD(MinSeedCredits), FIELD(MaxSeedCredits), FIELD(SpawnCreditsPower),
        FIELD(MinSpawnCredits), FIELD(MaxSpawnCredits), FIELD(MaxSpendOfSeededStations),
        FIELD(MinCreditsPerControllingFactionOwnedSectors), FIELD(MaxCreditsPerControllingFactionOwnedSectors),
        FIELD(MinSectorsBeforeSpawn), FIELD(SpawnPriority), FIELD(NumFactionsPerSector), FIELD(NumFactionsCountType),
        REQUIRED(TypeInfo), FIELD(MinShipsInGroup), FIELD(MaxShipsInGroup), FIELD(MinVirtue), FIELD(MaxVirtue),
        FIELD(VirtueRandomPower), FIELD(MinAggresion), FIELD(MaxAggresion), FIELD(AggressionRandomPower),
        FIELD(CustomUnitDesignation), FIELD(LargeShipPreferenceLower), FIELD(LargeShipPreferenceUpper),
        FIELD(LargeShipPreferencePower), FIELD(CloakShipPreferenceLower), FIELD(CloakShipPreferenceUpper),
        FIELD(CloakShipPreferencePower), FIELD(MinFixedShipCount), FIELD(MaxFixedShipCount), FIELD(BuildShips),
        FIELD(IsBarOwner), FIELD(MaxJumpDistanceFromHomeSector), FIELD(MaxStationBuildDistanceFromHomeSector),
        FIELD(MinStaticIntel), FIELD(MaxStaticIntel), FIELD(MinNonStaticIntel), FIELD(MaxNonStaticIntel),
        FIELD(MinPreferenceToBuildStations), FIELD(MaxPreferenceToBuildStations), FIELD(MinDailyIncome),
        FIELD(MaxDailyIncome), FIELD(SectorControlLikelihood), FIELD(pilotRankingSystem), FIELD(PilotRankingSystems),
        FIELD(MinOffensiveStance), FIELD(MaxOffensiveStance), FIELD(OffensiveStancePower),
        FIELD(MinNpcCombatEfficiency), FIELD(MaxNpcCombatEfficiency), FIELD(MinPreferenceToHaveAmmo),
        FIELD(MaxPreferenceToHaveAmmo), FIELD(PreferenceToHaveAmmoPower));
}
