#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs the owner of a single station, who lives wherever that station is.
class FactionAIStationOwner : public FactionAIBase {
    COMPONENT(FactionAIStationOwner, FactionAIBase)

public:
    FactionAIType GetAIType() const override { return FactionAIType::StationOwner; }
    bool AllowNewStationBuild() const override;
    void OnNewStationConstructionStarted(Unit& newStation) override;
    void OnNewStationFullyConstructed(Unit& newStation) override;

private:
    void MoveHomeTo(Unit& station);
};
