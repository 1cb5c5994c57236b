#pragma once

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

// Keeps its panel inside the device's safe area, less the margins that the player has set.
class CustomSafeArea : public Component {
    COMPONENT(CustomSafeArea, Component)

public:
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    static Rect GetSafeArea();  // pixels
    void Refresh();

protected:
    void OnStarted() override;
    void OnUpdate() override { RefreshIfRequired(); }

private:
    void RefreshIfRequired();
    void ApplySafeArea(Rect area);

    Rect lastSafeArea;
    Vector2 lastScreenSize;  // a turn of the device changes it too
};

// Keeps its object's scale equal to the screen's size in pixels.
class ScreenSizeToScale : public Component {
    COMPONENT(ScreenSizeToScale, Component)

public:
    void Apply();

protected:
    void OnUpdate() override;

private:
    Vector2 appliedSize;
};
