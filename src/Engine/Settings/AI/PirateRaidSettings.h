/*
 * Holds the score factors, cargo value references, rescan times and chance that govern raids, with
 * defaults that apply until they are overwritten.
 */
#pragma once

#include "Platform/Scene/Component.h"

// When pirates consider raiding a target.
class PirateRaidSettings : public Component {
    COMPONENT(PirateRaidSettings, Component)

public:
    float MinScoreBeforeAttack = 0;
    float RaidOpinionFactor = 4;
    float RaidCargoValueFactor = 20;
    float MinTimeBeforeRescan = 60;
    // Keep this at or above MinTimeBeforeRescan, since the two form a range, 60 to 200 by default.
    float MaxTimeBeforeRescan = 200;
    float MinRaidableCargoValue = 500;
    float BestRaidableCargoValueReference = 100000;
    // Five times the general reference: cargo worth 50000 is half of that one but a tenth of this
    // one.
    float BestRaidableCargoValueReferenceStation = 500000;
    // A fraction from 0 to 1, so 0.8 stands for four times out of five.
    float ChanceOfConsideringRaid = 0.8f;
    float ScoreFudge = -0.1f;
    float RandomScoreFudge = -0.1f;
};
