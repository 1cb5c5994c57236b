#pragma once

#include <vector>

#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

// Keeps a HUD panel hung from the top right of the screen clear of what stands around it. Where one of the listed
// notices, such as the autopilot's, reaches across the panel's columns, the panel stands below the lowest of them,
// and it stands there whether or not the notice shows, so that it does not move under the finger as a pilot takes
// over or hands back the controls. The quick messages pass beside or below it instead, so that a panel with controls
// never moves for them. Where it would reach down onto one of the listed controls at the side of the
// screen, such as the touch turn buttons, it narrows to stand beside them instead.
class HudNoticeClearance : public Component {
    COMPONENT(HudNoticeClearance, Component)

public:
    std::vector<Ref<SceneObject>> Notices, ControlsBeside;
    float Spacing = 8;  // canvas units

    // Where a panel stands, in screen pixels, and its top margin and own top margin, in canvas units.
    struct Placement {
        Rect Panel;
        float Margin = 0, OwnMargin = 0;
        float Scale = 1;  // pixels per canvas unit
    };

    // The top margin that clears the notices (screen rectangles) that share the panel's columns.
    static float ClearTopMargin(const Placement& placement, const std::vector<Rect>& notices, float spacing);

protected:
    void OnStarted() override;
    void OnLateUpdate() override;

private:
    float ClearRightMargin(const WidgetRect& rect, float scale) const;

    float ownTop = 0, ownRight = 0;
};
