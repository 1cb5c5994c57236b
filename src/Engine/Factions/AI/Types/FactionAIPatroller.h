#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// An obsolete type, kept so that old saved games load.
class FactionAIPatroller : public FactionAIBase {
    COMPONENT(FactionAIPatroller, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::Patroller; }

protected:
    void OnNewGameExtra() override;
};
