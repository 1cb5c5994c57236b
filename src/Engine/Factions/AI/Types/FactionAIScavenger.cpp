/*
 * Adjusts the base AI through three overrides without state, which judge other factions by their
 * type and stations by their purpose.
 */
#include "Engine/Factions/AI/Types/FactionAIScavenger.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/UnitClass.h"

DESCRIBE(FactionAIScavenger) {}

float FactionAIScavenger::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const {
    switch (sourceFaction.factionType) {
        case FactionType::BountyHunter: return 0.5f;
        // These three count in full whatever the base class would say; types not listed keep the
        // base multiplier.
        case FactionType::Bandit:
        case FactionType::Outlaw:
        case FactionType::Scavenger: return 1;
        default: return Base::GetDamageMultiplierForIndirectFireFromNpcFaction(sourceFaction);
    }
}

float FactionAIScavenger::GetStationTypeBuildPriority(const UnitClass& unitClass) const {
    switch (unitClass.stationPurpose) {
        // Scrapyards come before repair stations, 3 to 2, and other purposes score 0.
        case StationPurpose::Scrapyard: return 3;
        case StationPurpose::Repair: return 2;
        default: return 0;
    }
}

bool FactionAIScavenger::ShouldApplyCargoStolenDamage(const Faction& thievingFaction) const {
    return thievingFaction.factionType != FactionType::Empire;
}
