#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Follows the player's ship in flight.
class HudCamera : public Component {
    COMPONENT(HudCamera, Component)

public:
    void Init();
    void SetSpectateTarget(Ref<Unit> unit);
    void RemoveTarget();
    void ResetOrientation();
    void UpdateDesiredCameraOrientation();
    void MoveCameraToDesired(bool immediate);
};
