#pragma once

#include "Platform/Scene/Component.h"

class CanvasScaler;

// Keeps a canvas at one physical size on any display: its reference height appears as so many inches.
class PhysicalCanvasScaler : public Component {
    COMPONENT(PhysicalCanvasScaler, Component)

public:
    float ReferenceScreenHeight = 720;           // pixels the canvas is designed for
    float TargetScreenHeightInches = 2.347441f;  // how tall that should look

    // Pixels per canvas unit for a screen this many pixels high, whose display is that many inches high.
    float GetScaleFactor(int screenHeightPixels, float physicalHeightInches) const;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    void Apply();

    Ref<CanvasScaler> canvas;
    int oldScreenX = 0;
    int oldScreenY = 0;
};
