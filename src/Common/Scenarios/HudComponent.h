#pragma once

#include "Common/Enum.h"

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
