#pragma once

#include "Platform/Scene/Component.h"

// The weights with which AI factions choose the next ship to buy.
class FactionShipBuildSettings : public Component {
    COMPONENT(FactionShipBuildSettings, Component)

public:
    float RandomScore = 50;
    float HomeSceneScore = 50;
    float SameFactionShipyardScore = 50;
    float CloakShipScore = 50;
    float SizeScore = 50;
    float CorrectPurposeScore = 100;
};
