/*
 * Pure default values with no logic of their own: the display minimum starts at 1024 by 768, and
 * the alpha limits lie between 0 and 1.
 */
#pragma once

#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Component.h"

// Screen and visual effects.
class VideoSettings : public Component {
    COMPONENT(VideoSettings, Component)

public:
    FullScreenMode DefaultFullScreenMode = FullScreenMode::ExclusiveFullScreen;
    int MinDisplayWidth = 1024;
    int MinDisplayHeight = 768;
    bool StaticBatchAsteroids = true;
    float LaserScaleRate = 0.05f;
    float StationUnderConstructionMinAlpha = 0.2f;
    float StationUnderConstructionMaxAlpha = 0.8f;
    float StationUnderConstructionAlphaFadeRate = 1000;
    float CloakMaxAlpha = 0.8f;
    // Starts well above CloakMinAlpha, 0.3 against 0.07, so the two lower limits have to be kept
    // apart.
    float CloakMinAlphaForPlayer = 0.3f;
    float CloakMinAlpha = 0.07f;
    float CloakAlphaPower = 4;
    float VelocityTrailFullAlphaSpeed = 80;
    float VelocityTrailMinAlpha = 0.25f;
    float VelocityTrailMaxAlpha = 0.75f;
    bool RenderAtmospheresOnDistantPlanets = false;
};
