#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs an empire, which builds only within its borders and wants as many sectors as it is greedy.
class FactionAIEmpire : public FactionAIBase {
    COMPONENT(FactionAIEmpire, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::Empire; }
    float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const override;
    int GetPreferredCountOfUnitClass(const UnitClass& unitClass) const override;
    bool CanBuildShipsInSector(Sector& sector) const override;
    bool CanBuildStationInSector(Sector& sector, const UnitClass& unitClass) const override;
};
