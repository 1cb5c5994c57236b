#pragma once

#include "Platform/Scene/Component.h"

// How the units of a class are sized and shown in the scene, on the HUD and on the maps.
class UnitClassDisplayData : public Component {
    COMPONENT(UnitClassDisplayData, Component)

public:
    float Width = 1;
    float Radius = 10;  // also of the shield ring, and for undocking and loot
    float BuildBlockerRadius = 0;
    bool NormalCollisionDisabled = false;

    std::string ActiveUnitClassName;  // the in-scene template; empty for none
    std::string ActiveUnitClassNameDistant;
    std::string ThumbnailSpriteName;
    std::string RenderIconSpriteName;
    Colour ThumbnailIconSpriteColor{1, 1, 1, 1};
    bool ForceThumbnailIconSpriteColor = false;
    bool ApplyThumbnailHullColor = true;

    float HUDTargetBracketsRadiusMultiplier = 1;
    float CameraOrbitDistanceMultipler = 1;
    Vector3 HudCompassManualFudgeOffset;
    float HudCompassRadiusFudgeMultiplier = 1;
    float SectorMapMinDrawSize = -1;  // negative for none
};
