#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs a passenger line, whose ships go exploring when they find no fares.
class FactionAIPassengerTransport : public FactionAIBase {
    COMPONENT(FactionAIPassengerTransport, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::PassengerTransport; }
    void AssignOrdersToTimedOutFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit) override;
};
