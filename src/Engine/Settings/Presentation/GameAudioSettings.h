/*
 * Holds default thruster volume numbers, with a separate factor for the player's own.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Thruster volumes.
class GameAudioSettings : public Component {
    COMPONENT(GameAudioSettings, Component)

public:
    float MinThrusterVolume = 0.2f;
    float PlayerThrusterVolumeMultiplier = 0.1f;
};
