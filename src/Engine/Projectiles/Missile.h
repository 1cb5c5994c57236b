#pragma once

#include "Platform/Scene/Component.h"

class Projectile;
class ProjectileClass;
class Rigidbody;
class Unit;

// Flies a projectile under its own thrust. A homing missile goes straight for a moment, then steers at its target,
// throttling back while it points away; it can lose its lock or be lured by a decoy.
class Missile : public Component {
    COMPONENT(Missile, Component)

public:
    float LoseTargetDistance = 1000;

    void Init();

    Ref<Projectile> GetProjectile() const { return projectile; }
    Ref<ProjectileClass> GetProjectileClass() const;
    Ref<Rigidbody> GetRBody() const;
    float GetThrust() const { return thrust; }
    void SetThrust(float value);  // no lower than the class's least throttle
    float GetMinThrust() const;

    Ref<Unit> GetTarget() const;
    bool IsTargetValid() const;
    bool HasAquiredTarget() const { return hasAquiredTarget; }
    bool IsLockedOnTo(Ref<Unit> unit) const;
    void LoseTarget() { hasAquiredTarget = false; }
    void LoseTargetPermanently();
    bool IsDisrupted() const { return disrupted; }
    void SetIsDisrupted(bool value) { disrupted = value; }
    void Disrupt(Ref<Unit> decoy);

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void UpdateTarget();
    void UpdateGuidance();
    void UpdateHoming();
    bool MeasureTarget();  // false when it is out of reach
    void RotateTowardsTarget();
    void UpdateLock();
    bool TryHitTarget(float speed);

    Ref<Projectile> projectile;
    Ref<Unit> oldTarget;  // the unit under which the lock is registered
    float thrust = 1;
    float lastTargetDist = 0;
    float lastDotToTarget = 0;
    float timeWhenGuidanceActivates = 0;  // game clock
    bool isGuidanceActive = false;
    bool hasAquiredTarget = false;
    bool disrupted = false;
};
