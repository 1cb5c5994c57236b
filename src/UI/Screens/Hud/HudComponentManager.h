#pragma once

#include "Common/Scenarios/HudComponent.h"
#include "Platform/Scene/Component.h"

class CanvasGroup;

// One canvas group for each part of the HUD, so that a part can be hidden or made inert as a whole.
class HudComponentManager : public Component {
    COMPONENT(HudComponentManager, Component)

public:
    Ref<CanvasGroup> CurrentSpeedCanvasGroup, CommsCanvasGroup, CompassCanvasGroup, CapacitorCanvasGroup,
        ComponentsCanvasGroup, TargetPanelCanvasGroup, ThrottleCanvasGroup, DockOptionsCanvasGroup,
        TractorOptionsCanvasGroup, TurnOptionsCanvasGroup, TargetsCanvasGroup, DialogCanvasGroup,
        MissileLocksCanvasGroup, WorldSpaceShieldsCanvasGroup, WorldSpaceHullCanvasGroup, ScreenSpaceShieldsCanvasGroup,
        ScreenSpaceHullCanvasGroup, AutoPilotCanvasGroup, CameraControlsCanvasGroup;

    // None for ControlsBg. The shield and hull parts follow the screen-space shields option as it is now.
    Ref<CanvasGroup> GetHudComponent(HudComponent part) const;
    void SetHudComponentVisible(HudComponent part, bool visible);
    bool GetHudComponentActive(HudComponent part) const;  // false without a group
    void SetHudComponentActive(HudComponent part, bool active);
    void SetHudComponentInteractable(HudComponent part, bool interactable);
};
