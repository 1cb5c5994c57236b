/*
 * Steers the scale of the map screen it points to, with held buttons working by elapsed time and
 * the wheel by distance turned. The screen drives it by calling UpdateZoomLevel each frame.
 */
#pragma once

#include "Platform/Scene/Component.h"

class RepeatableButton;
class UniverseMapScreen;

// The zoom controls of the universe map. They run on real time.
class UniverseMapZoomer : public Component {
    COMPONENT(UniverseMapZoomer, Component)

public:
    Ref<UniverseMapScreen> universeMapScreen;
    Ref<RepeatableButton> ZoomInButton, ZoomOutButton;
    // In units of scale: at 16, a frame of 0.02 seconds changes it by 0.32.
    float ButtonChangeZoomRate = 16;   // a second
    float MouseScrollZoomRate = 0.1f;  // a notch

    void UpdateZoomLevel();
    void ZoomIn() { ChangeZoom(ButtonChangeZoomRate * Time::RealDelta()); }
    void ZoomOut() { ChangeZoom(-ButtonChangeZoomRate * Time::RealDelta()); }
    void MouseScroll();
    void ChangeZoom(float change);
    void SetZoomLevel(float scaleFactor);
    void SetMinZoom() { SetZoomLevel(GetMinZoom()); }
    void SetMaxZoom() { SetZoomLevel(GetMaxZoom()); }
    void ResetZoom();
    float GetMinZoom() const;
    float GetMaxZoom() const;
};
