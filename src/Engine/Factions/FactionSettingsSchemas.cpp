// The schemas of the settings that are nothing but data.

#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/FactionShipCapType.h"
#include "Engine/Factions/Intel/SectorIntelSettings.h"
#include "Engine/Factions/Npc/FactionAIPatrolSettings.h"
#include "Engine/Factions/Relations/FactionRelationSettings.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuildSettings.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Factions/War/FactionWarDeclarationSettings.h"

// Weighting is the one data member FactionShipCapType declares, so this schema covers the whole
// type. A member added there becomes part of the schema only when it is named here too.
DESCRIBE(FactionShipCapType) { schema.Fields(FIELD(Weighting)); }

// Lists no fields, so no member of FactionRelationSettings is part of its schema.
DESCRIBE(FactionRelationSettings) {}

// FIELD is given the member's own identifier, so a rename has to be made here as well. That goes
// for odd spellings such as RecentAttacksAgressionFactor, which must stay as the member has it.
DESCRIBE(FactionRecentDamageSettings) {
    schema.Fields(
        FIELD(RecentAttacksThreshold), FIELD(RecentAttacksOpinionAddition), FIELD(RecentAttacksAgressionFactor),
        FIELD(RecentAttacksDamageScale), FIELD(RecentAttacksExistingDamageFactor), FIELD(MinDamagePerAttack),
        FIELD(RecentAttacksMaxValue), FIELD(RecentAttacksDissipationChkRate), FIELD(RecentAttacksTimeBeforeDissipation),
        FIELD(RecentAttacksDissipationRatePerSecond), FIELD(MinDamageReceivedPerDestroyedUnit),
        FIELD(MaxDamageReceivedPerDestroyedUnit), FIELD(DestroyedUnitReferenceCreditsValue),
        FIELD(DamageReceivedPerKilledPerson), FIELD(IndirectDamageMultiplier),
        FIELD(NpcFactionIndirectDamageMultiplier), FIELD(StolenCargoBaseDamage), FIELD(StolenCargoDamageConversion),
        FIELD(StolenCargoDamageType), FIELD(ShipScanDamageEnabled), FIELD(ScannedShipMaxDamage),
        FIELD(ScannedShipDamageMinAggression), FIELD(ScannedShipDamageMaxOpinion));
}

// Joining a friend's war and denying the request have an opinion change each, so one can be tuned
// without moving the other.
DESCRIBE(FactionWarDeclarationSettings) {
    schema.Fields(FIELD(BaseOpinionChangeForWar), FIELD(OpinionChangeForJoiningFriendInWar),
                  FIELD(OpinionChangeForDenyingRequestToJoinFriendInWar), FIELD(MinFactionRelationshipAgeToJoinWar),
                  FIELD(MaxFriendsAskedToJoinWar), FIELD(RequestFriendMinOpinion),
                  FIELD(RequestFriendRelationshipFactor));
}

// Turrets, stations, asteroids and wormholes each have a price of their own; BuyIntelCostMiscCost
// is the one not tied to a kind of unit.
DESCRIBE(SectorIntelSettings) {
    schema.Fields(FIELD(BuyIntelCostPerTurret), FIELD(BuyIntelCostPerStation), FIELD(BuyIntelCostPerAsteroid),
                  FIELD(BuyIntelCostPerWormhole), FIELD(BuyIntelCostMiscCost));
}

// PatrolSettings is a single entry here. The limits on patrol scenes and nodes are listed in the
// schema of FactionAIPatrolSettings below, so a new patrol limit belongs there.
DESCRIBE(FactionAISettings) {
    schema.Fields(
        FIELD(HostileWithAll), FIELD(OffensiveStance), FIELD(SectorControlLikelihood), FIELD(PreferenceToPlaceBounty),
        FIELD(DailyIncome), FIELD(MaxJumpDistanceFromHomeSector), FIELD(PatrolSettings), FIELD(BuildShips),
        FIELD(FixedShipCount), FIELD(LargeShipPreference), FIELD(CloakShipPreference), FIELD(MinGroupUnitCount),
        FIELD(MaxGroupUnitCount), FIELD(PilotGender), FIELD(PreferenceToBuildStations), FIELD(PreferenceToBuildTurrets),
        FIELD(MaxStationBuildDistanceFromHomeSector), FIELD(IgnoreStationCreditsReserve),
        FIELD(AllowForeignFactionToUseDocks), FIELD(RepairShips), FIELD(UpgradeShips), FIELD(RepairMinHullDamage),
        FIELD(RepairMinShieldDamage), FIELD(RepairMinCreditsBeforeRepair), FIELD(PreferenceToHaveAmmo));
}

// The bounds come in pairs, one for scenes and one for nodes within a sector, so a change to a
// minimum should be checked against its maximum.
DESCRIBE(FactionAIPatrolSettings) {
    schema.Fields(FIELD(MinPatrolScenes), FIELD(MaxPatrolScenes), FIELD(MinPatrolNodesInSector),
                  FIELD(MaxPatrolNodesInSector));
}

DESCRIBE(FactionShipBuildSettings) {
    schema.Fields(FIELD(RandomScore), FIELD(HomeSceneScore), FIELD(SameFactionShipyardScore), FIELD(CloakShipScore),
                  FIELD(SizeScore), FIELD(CorrectPurposeScore));
}
