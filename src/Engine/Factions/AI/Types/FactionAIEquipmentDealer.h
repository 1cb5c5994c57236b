#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs equipment dealers, who tour the stations.
class FactionAIEquipmentDealer : public FactionAIBase {
    COMPONENT(FactionAIEquipmentDealer, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::EquipmentDealer; }
};
