#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class CanvasGroup;

// The parts of the HUD that view options and scripted scenario actions show, hide and flash.
enum class HudComponent {
    TargetPanel = 0,
    CommsButton = 1,
    Throttle = 2,
    PlayerShields = 3,
    PlayerHull = 4,
    PlayerCapacitor = 5,
    TurretComponents = 6,
    TargetSprites = 7,
    Compass = 8,
    PlayerSpdLabel = 9,
    ControlsBg = 10,
    DockButton = 11,
    TractorLoot = 12,
    TurnButtons = 13,
    Dialog = 14,
    MissileLocks = 15,
    AutoPilot = 16,
    CameraControls = 17,
};
ENUM_NAMES(HudComponent, TargetPanel, CommsButton, Throttle, PlayerShields, PlayerHull, PlayerCapacitor,
           TurretComponents, TargetSprites, Compass, PlayerSpdLabel, ControlsBg, DockButton, TractorLoot, TurnButtons,
           Dialog, MissileLocks, AutoPilot, CameraControls)

// One canvas group for each part of the HUD, so that a part can be hidden or made inert as a whole.
class HudComponentManager : public Component {
    COMPONENT(HudComponentManager, Component)

public:
    Ref<CanvasGroup> CurrentSpeedCanvasGroup, CommsCanvasGroup, CompassCanvasGroup, CapacitorCanvasGroup,
        ComponentsCanvasGroup, TargetPanelCanvasGroup, ThrottleCanvasGroup, DockOptionsCanvasGroup,
        TractorOptionsCanvasGroup, TurnOptionsCanvasGroup, TargetsCanvasGroup, DialogCanvasGroup,
        MissileLocksCanvasGroup, WorldSpaceShieldsCanvasGroup, WorldSpaceHullCanvasGroup,
        ScreenSpaceShieldsCanvasGroup, ScreenSpaceHullCanvasGroup, AutoPilotCanvasGroup, CameraControlsCanvasGroup;

    // None for ControlsBg. The shield and hull parts follow the screen-space shields option as it is now.
    Ref<CanvasGroup> GetHudComponent(HudComponent part) const;
    void SetHudComponentVisible(HudComponent part, bool visible);
    bool GetHudComponentActive(HudComponent part) const;  // false without a group
    void SetHudComponentActive(HudComponent part, bool active);
    void SetHudComponentInteractable(HudComponent part, bool interactable);
};
