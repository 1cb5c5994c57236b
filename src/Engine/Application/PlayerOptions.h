/*
 * Holds each option as a plain public bool with a starting value. Nothing here reads or writes the
 * preference store, so setting a member changes only this component until other code saves it.
 */
#pragma once

#include "Platform/Scene/Component.h"

// The player's switches for the HUD, weapons, video and sound.
class PlayerOptions : public Component {
    COMPONENT(PlayerOptions, Component)

public:
    bool UI_AutoHideShields = true;
    bool UI_ScreenSpaceShields = false;
    bool UI_ShowPointDefenceTurrets = false;
    bool UI_ShowHudHeader = true;
    bool UI_ShowHudComponents = true;
    bool UI_ShowHudTargetPanel = true;
    bool UI_ShowHudControls = true;
    bool UI_ShowHudIndicators = true;
    bool UI_ShowHudRadar = true;
    bool UI_ShowHudTargets = true;
    bool UI_ShowHudMenu = true;
    bool UI_ShowHudDialog = true;
    bool UI_ShowHudTargetIndicators = true;
    bool General_AllowFireAtNeutral = true;
    bool General_AllowFireAtAllied = false;
    // The two camera shake values repeat the defaults in PlayerOptionConstants, and neither pair
    // is derived from the other.
    bool General_CameraShakeOnShieldHit = false;
    bool General_CameraShakeOnHullHit = true;
    bool Video_WormholeAnimationEnabled = true;
    bool Audio_MissileLockSound = true;
};
