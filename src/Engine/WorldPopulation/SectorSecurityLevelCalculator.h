#pragma once

#include "Platform/Scene/Component.h"

// Keeps the sectors' security levels current during play: once a second of game time it works out one sector's
// level again, walking through all sectors in turn.
class SectorSecurityLevelCalculator : public Component {
    COMPONENT(SectorSecurityLevelCalculator, Component)

protected:
    void OnUpdate() override;

private:
    int currentSectorIndex = 0;
    float nextUpdateTime = 0;  // game clock
};
