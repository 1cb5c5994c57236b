#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

enum class ScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };
ENUM_NAMES(ScreenMode, ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed)

// Screen and visual effects.
class VideoSettings : public Component {
    COMPONENT(VideoSettings, Component)

public:
    ScreenMode DefaultFullScreenMode = ScreenMode::ExclusiveFullScreen;
    int MinDisplayWidth = 1024;
    int MinDisplayHeight = 768;
    bool StaticBatchAsteroids = true;
    float LaserScaleRate = 0.05f;
    float StationUnderConstructionMinAlpha = 0.2f;
    float StationUnderConstructionMaxAlpha = 0.8f;
    float StationUnderConstructionAlphaFadeRate = 1000;
    float CloakMaxAlpha = 0.8f;
    float CloakMinAlphaForPlayer = 0.3f;
    float CloakMinAlpha = 0.07f;
    float CloakAlphaPower = 4;
    float VelocityTrailFullAlphaSpeed = 80;
    float VelocityTrailMinAlpha = 0.25f;
    float VelocityTrailMaxAlpha = 0.75f;
    bool RenderAtmospheresOnDistantPlanets = false;
};
