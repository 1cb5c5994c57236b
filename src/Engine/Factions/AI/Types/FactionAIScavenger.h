#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs scavengers, who favour scrapyards and do not dare resent an empire taking their cargo.
class FactionAIScavenger : public FactionAIBase {
    COMPONENT(FactionAIScavenger, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::Scavenger; }
    float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const override;
    float GetStationTypeBuildPriority(const UnitClass& unitClass) const override;
    bool ShouldApplyCargoStolenDamage(const Faction& thievingFaction) const override;
};
