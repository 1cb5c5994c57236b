/*
 * Holds default interface colours, with channels from 0 to 1.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Interface colours.
class ColorSettings : public Component {
    COMPONENT(ColorSettings, Component)

public:
    Colour UniverseMapUnclaimedSectorLabelColor = {0.5f, 0.5f, 0.5f, 1};
    Colour UniverseMapClaimedSectorLabelColor = {1, 1, 1, 1};
    Colour UniverseMapHostileSectorColor = {1, 0, 0, 1};
    // Starts empty, unlike the single colours, so check its size before indexing.
    std::vector<Colour> SecurityColors;
    Colour WeaponReadyColor = {0, 1, 0, 1};
    Colour WeaponNotReadyColor = {1, 0, 0, 1};
    // Both auto-fire states share this grey, so colour alone does not separate them.
    Colour WeaponAutoFireReadyColor = {0.5f, 0.5f, 0.5f, 1};
    Colour WeaponAutoFireNotReadyColor = {0.5f, 0.5f, 0.5f, 1};
    Colour PoweredDownComponentColor = {1, 0, 0, 1};
    Colour PoweredUpComponentColor = {0, 1, 0, 1};
    Colour WaypointMissionColor = {1, 1, 1, 1};
    Colour WaypointCustomColor = {1, 1, 1, 1};
};
