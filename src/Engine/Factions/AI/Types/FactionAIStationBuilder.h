#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs a faction that exists to own stations.
class FactionAIStationBuilder : public FactionAIBase {
    COMPONENT(FactionAIStationBuilder, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::StationBuilder; }
};
