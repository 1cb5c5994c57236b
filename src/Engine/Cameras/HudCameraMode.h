#pragma once

// How the flight camera follows the player's ship: looking ahead, kept on the target, or free.
enum class HudCameraMode { FixedForward = 0, LockTarget = 1, Free = 2 };
