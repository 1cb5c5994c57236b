/*
 * Keeps two kinds of value side by side: string keys that belong to the class and need no
 * instance, and default values that belong to each component and are listed in its schema. Code
 * that only needs a key can use it without a component in the scene.
 */
#pragma once

#include "Platform/Scene/Component.h"

// The keys under which PlayerOptions are stored, which never change, and the defaults that content may choose.
class PlayerOptionConstants : public Component {
    COMPONENT(PlayerOptionConstants, Component)

public:
    // Changing the text of a key cuts off what players have already stored under it, because
    // StoredOption::Read then finds nothing and returns its fallback.
    static constexpr const char* UI_AutoHideShieldsKey = "ui_autohide_shields";
    static constexpr const char* UI_ScreenSpaceShieldsKey = "ui_screen_space_shields";
    static constexpr const char* UI_ShowPointDefenceTurretsKey = "ui_point_defence_turrets";
    static constexpr const char* UI_ShowHudHeaderKey = "ui_hud_show_header";
    static constexpr const char* UI_ShowHudComponentsKey = "ui_hud_show_components";
    static constexpr const char* UI_ShowHudTargetPanelKey = "ui_hud_show_target_panel";
    static constexpr const char* UI_ShowHudTargetsKey = "ui_hud_show_targets";
    static constexpr const char* UI_ShowHudControlsKey = "ui_hud_show_controls";
    static constexpr const char* UI_ShowHudDialogKey = "ui_hud_show_dialog";
    static constexpr const char* UI_ShowHudIndicatorsKey = "ui_hud_show_indicators";
    static constexpr const char* UI_ShowHudTargetIndicatorsKey = "ui_hud_show_target_indicators";
    // These four keys have no group prefix in their text, unlike the ui_, video_ and audio_ ones,
    // so a key cannot be derived from its constant's name.
    static constexpr const char* General_AllowFireAtNeutralKey = "allow_fire_at_neutral";
    static constexpr const char* General_AllowFireAtAlliedKey = "allow_fire_at_allied";
    static constexpr const char* General_CameraShakeOnShieldHitKey = "camera_shake_shield_hit";
    static constexpr const char* General_CameraShakeOnHullHitKey = "camera_shake_hull_hit";
    static constexpr const char* Video_FullScreenKey =
        "video_full_screen";  // reserved: the window's mode is not stored
    static constexpr const char* Video_TargetFrameRateKey = "video_target_frame_rate";
    static constexpr const char* Video_WormholeAnimationEnabledKey = "video_wormhole_animation_enabled";
    static constexpr const char* Audio_MissileLockSoundKey = "audio_missile_lock_sound";

    bool General_DefaultCameraShakeOnHullHit = true;
    bool General_DefaultCameraShakeOnShieldHit = false;
    bool Video_DefaultWormholeAnimationEnabled = true;
    // Is one of the entries in Video_TargetFrameRates; a default outside that list would match
    // none of the choices.
    int Video_DefaultTargetFrameRate = 60;
    std::vector<int> Video_TargetFrameRates = {30, 60, 90, 120, 144};
};
