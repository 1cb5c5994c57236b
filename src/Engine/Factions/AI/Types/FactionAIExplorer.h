/*
 * Overrides nothing but the reported AI type and inherits the rest from FactionAIBase.
 */
#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs explorers, whose fleets scout.
class FactionAIExplorer : public FactionAIBase {
    COMPONENT(FactionAIExplorer, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::Explorer; }
};
