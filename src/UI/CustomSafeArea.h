#pragma once

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class WidgetRect;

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

    Ref<WidgetRect> panel;
    Rect lastSafeArea;
    Vector2 lastScreenSize;  // a turn of the device changes it too
};
