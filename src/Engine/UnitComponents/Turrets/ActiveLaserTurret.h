#pragma once

#include "Engine/UnitComponents/Turrets/ActiveTurret.h"

class LaserTurretClass;
class LineRenderer;
class ShieldHitInfo;

// The stages of a laser shot.
enum class ActiveLaserState { NotActive = 0, Firing = 1, HitTarget = 2, FadeOut = 3 };

// A laser in the scene. Its beam grows toward the target, hurts it once on contact, clings to the spot for a while and
// fades.
class ActiveLaserTurret : public ActiveTurret {
    COMPONENT(ActiveLaserTurret, ActiveTurret)

public:
    Ref<LaserTurretClass> GetLaserTurretClass() const;
    ActiveLaserState GetLaserState() const { return laserState; }
    void SetLaserState(ActiveLaserState value);
    float GetLaserLength() const { return laserLength; }
    bool IsLastFireTargetValid() const;
    int GetTargetShieldIndex() const;

protected:
    struct BeamHit {
        float Distance = 0;
        Vector3 Point{};  // world
    };

    void Shoot(Ref<Unit> target) override;
    void UpdateShot() override;
    void OnFireStateChanged(TurretFireState oldFireState) override;
    Quaternion GenerateInaccuracy() const override;

    virtual std::optional<BeamHit> DetectTargetUnitCollision(const Unit& target, const Vector3& vectorToTarget) const;
    virtual void OnLaserHitTarget();
    virtual void OnLaserStateChanged(ActiveLaserState oldState);

    void AttachBeam(const Vector3& targetLocalPosition);

    float lastDistToTarget = 0;  // less the shield ring while a shield faces the turret

private:
    void UpdateLastTargetPosition();
    bool IsShieldInTheWay() const;
    void UpdateGrowingBeam(bool targetValid, const Vector3& vectorToTarget);
    void UpdateAttachedBeam(bool targetValid);
    void UpdateFadingBeam();
    void IncreaseLaserLength();
    void SetLaserLength(float value);  // no further than a little past its range
    Vector3 GetHitPosition() const;

    void ApplyDamage();
    float ReduceLaserDamageWithRange() const;
    void OnDestroyedTarget(const Unit& target, Ref<Faction> targetFaction) const;

    void TryCreateLineRenderer();
    void UpdateLineRenderer(Vector3 vectorToTarget);
    void ReleaseLineRenderer();
    void SetLineColors(float alpha);
    void CreateImpactParticles() const;
    void UpdateShieldImpact() const;

    ActiveLaserState laserState = ActiveLaserState::NotActive;
    float laserStateChangeTime = 0;  // game clock
    float laserLength = 0;
    bool hasHitTarget = false;
    Vector3 lastTargetSectorPosition{};
    Vector3 lastLaserHitRelativePosition{};  // in the target's own frame
    Ref<LineRenderer> lastFireLineRenderer;
    Ref<ShieldHitInfo> lastShieldHitInfo;
};
