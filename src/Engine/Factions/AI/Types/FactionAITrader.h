#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

class CargoClass;

// Runs a trading house, which wants more factories than others do.
class FactionAITrader : public FactionAIBase {
    COMPONENT(FactionAITrader, FactionAIBase)

public:
    bool TradeOnlySpecificCargoTypes = false;
    std::vector<Ref<CargoClass>> TradeSpecificCargoTypes;

    FactionAIType GetAIType() const override { return FactionAIType::Trader; }
    int GetPreferredCountOfUnitClass(const UnitClass& unitClass) const override;
};
