#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs bounty hunters, who favour stations that keep ships fighting.
class FactionAIBountyHunter : public FactionAIBase {
    COMPONENT(FactionAIBountyHunter, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::BountyHunter; }
    float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const override;
    float GetStationTypeBuildPriority(const UnitClass& unitClass) const override;
};
