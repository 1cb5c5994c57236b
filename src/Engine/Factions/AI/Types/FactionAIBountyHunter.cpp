/*
 * Scales indirect fire on bounty hunters by the type of faction it comes from, and ranks stations
 * for building by their purpose.
 */
#include "Engine/Factions/AI/Types/FactionAIBountyHunter.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionAIBountyHunter) {}

float FactionAIBountyHunter::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const {
    switch (sourceFaction.factionType) {
        // As a multiplier, 0.1 turns 100 damage into 10, while 1.2 turns it into 120.
        case FactionType::Empire: return 0.1f;
        case FactionType::BountyHunter:
        case FactionType::Bandit:
        case FactionType::Outlaw: return 1.2f;
        default: return Base::GetDamageMultiplierForIndirectFireFromNpcFaction(sourceFaction);
    }
}

float FactionAIBountyHunter::GetStationTypeBuildPriority(const UnitClass& unitClass) const {
    switch (unitClass.stationPurpose) {
        case StationPurpose::Equipment:
        case StationPurpose::Repair: return 5;
        case StationPurpose::Shipyard: return 3;
        default: return 0;
    }
}
