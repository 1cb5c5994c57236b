/*
 * Lists each switch of PlayerOptions in the component's schema. The list is written by hand, so a
 * switch added to the class needs its own entry here, and a renamed one must be renamed in both
 * places.
 */
#include "Engine/Application/PlayerOptions.h"

DESCRIBE(PlayerOptions) {
    schema.Fields(
        FIELD(UI_AutoHideShields), FIELD(UI_ScreenSpaceShields), FIELD(UI_ShowPointDefenceTurrets),
        FIELD(UI_ShowHudHeader), FIELD(UI_ShowHudComponents), FIELD(UI_ShowHudTargetPanel), FIELD(UI_ShowHudControls),
        FIELD(UI_ShowHudIndicators), FIELD(UI_ShowHudRadar), FIELD(UI_ShowHudTargets), FIELD(UI_ShowHudMenu),
        FIELD(UI_ShowHudDialog), FIELD(UI_ShowHudTargetIndicators), FIELD(General_AllowFireAtNeutral),
        FIELD(General_AllowFireAtAllied), FIELD(General_CameraShakeOnShieldHit), FIELD(General_CameraShakeOnHullHit),
        FIELD(Video_WormholeAnimationEnabled), FIELD(Audio_MissileLockSound));
}
