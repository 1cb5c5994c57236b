/*
 * Holds the default numbers for pricing a passenger trip.
 */
#pragma once

#include "Platform/Scene/Component.h"

// What passengers pay for a trip.
class PassengerFareSettings : public Component {
    COMPONENT(PassengerFareSettings, Component)

public:
    int BaseCredits = 150;
    float CreditsPerDistUnit = 0.25f;
    float RewardPerPersonMultiplier = 1.75f;
    float LowSecurityRewardBonusMultiplier = 3;
    float RewardForShipTargetMultiplier = 2;
    float MaxRandomMultiplier = 2;
    // An eighth power favours low results: 0.9 becomes about 0.43, 0.5 about 0.004.
    float RandomMultiplierPower = 8;
    int Rounding = 10;
};
