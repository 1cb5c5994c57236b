/*
 * Differs from the base AI only in the type it reports.
 */
#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs a mining company.
class FactionAIMiner : public FactionAIBase {
    COMPONENT(FactionAIMiner, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::Miner; }
};
