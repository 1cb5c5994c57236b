#pragma once

#include "Platform/Scene/Component.h"

class RepeatableButton;
class SectorMap;

// Zooms the sector map about the middle of the view, on real time.
class SectorMapZoomer : public Component {
    COMPONENT(SectorMapZoomer, Component)

public:
    Ref<SectorMap> sectorMap;
    Ref<RepeatableButton> ZoomInButton, ZoomOutButton;
    float ChangeZoomRate = 16;  // a second, while a button is held
    float MinZoom = 3;
    float MaxZoom = 60;

    void SetZoomLevel(float zoom);
    void ChangeZoom(float change);
    void SetMinZoom() { SetZoomLevel(MinZoom); }
    void SetMaxZoom() { SetZoomLevel(MaxZoom); }
    void Tick();
    void UpdateZoomLevel();
};
