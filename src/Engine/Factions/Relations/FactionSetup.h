#pragma once

#include "Engine/Factions/Relations/FactionAttitudeSetup.h"

// The attitudes a scenario gives a faction at the start. Each is applied once and then forgotten.
class FactionSetup : public Component {
    COMPONENT(FactionSetup, Component)

public:
    bool ApplyNow = false;  // apply in the next frame
    bool ForceTwoWay = false;
    std::vector<FactionAttitudeSetupSpecific> Attitudes;
    std::vector<FactionAttitudeSetupGlobal> GlobalAttitudes;

    void ApplyAttitudes();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<Faction> sourceFaction;
};
