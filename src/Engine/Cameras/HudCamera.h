#pragma once

#include "Engine/Cameras/HudTarget.h"
#include "Engine/Cameras/SteppedPose.h"
#include "Platform/Scene/Component.h"

class ActiveUnit;
class Unit;

// The flight camera. It trails the unit that the player flies, and looks along its heading, at a target, or wherever
// the player has dragged it. A target that dies or leaves is looked at a moment longer.
class HudCamera : public Component {
    COMPONENT(HudCamera, Component)

public:
    Ref<Unit> SpectateTarget;
    float LastTimeChangedTarget = 0;  // real time at which a target was last dropped; -1 while one is set
    Event<HudCamera&, Ref<Unit>> LostTarget;

    void Init();
    void ResetAll();
    void ResetOrientation();

    // Pose
    Vector3 GetDesiredRotation() const { return camDesiredRotation; }
    void SetDesiredRotation(Vector3 eulerAngles) { camDesiredRotation = eulerAngles; }
    void SetCameraDesiredRotationY(float desiredYAngle);
    float GetCameraElevation() const { return cameraElevation; }
    void SetCameraElevation(float value) { cameraElevation = Clamp01(value); }
    float GetCamUnitDistance() const { return camUnitDistance; }  // 0 is nearest
    void SetCamUnitDistance(float value) { camUnitDistance = Clamp01(value); }
    void UpdateDesiredCameraOrientation();
    void UpdateDesiredCameraOrientation(float desiredYAngle);
    void UpdateDesiredCameraPosition(Ref<ActiveUnit> activeUnit);
    void MoveCameraToDesired(bool instant);

    // Target
    const std::optional<HudTarget>& GetCurrentHudTarget() const { return currentHudTarget; }
    bool HasTarget() const { return currentHudTarget.has_value(); }
    void SetHudTarget(const HudTarget& target);
    void RemoveTarget();
    void RemoveTargetWithcooldown();
    void StartTargetTimeout(float duration);
    bool HasHudTargetExpired() const;
    bool HasChangeTargetCooldownExpired() const;

    bool IsMouseOverTouchTarget() const;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    Routine FollowAfterEachPhysicsStep();
    void Reposition();
    void EaseTowardsDesired(bool paused);
    Vector3 StopAtObstacles(Vector3 position) const;
    void ZoomByMouseWheel();
    void TrackTarget();

    SteppedPose steppedPose;
    Vector3 camDesiredPosition;
    Vector3 camDesiredRotation;
    float cameraElevation = 0;
    float camUnitDistance = 0;
    std::optional<HudTarget> currentHudTarget;
    Vector3 lastKnownUnitWorldPosition;
};
