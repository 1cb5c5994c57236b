#pragma once

#include "Common/Units/ShieldDamageType.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class ExplosionClass;

// Defines something that a projectile turret fires: a shell, a rocket, a missile, a mine or a decoy.
class ProjectileClass : public Component {
    COMPONENT(ProjectileClass, Component)

public:
    std::string Name;
    Ref<SceneObject> ProjectilePrefab;
    bool IsWeapon = true;
    bool IsConventionalWeapon = true;
    bool IsMine = false;
    float EffectiveFiringRangeAgainstMobile = 10000;

    // Ammunition and bursts
    Ref<CargoClass> AmmoClass;  // none: needs no ammunition
    int AmmoRequirement = 1;    // per round
    int DefaultAmmoComplement = 3;
    int BurstRounds = 1;
    float BurstTimeBetweenRounds = 0.2f;  // seconds

    // Damage
    bool SetDamageUsingEnergyCost = true;  // the turret's energy decides, not Damage
    float Damage = 10;
    float DamageFuzziness = 0.1f;
    float MiningDamageMultiplier = 0.1f;
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
    bool CollisionEnabled = true;
    float DestroyOnCollideDelayTime = 2;  // seconds after launch before it can hit
    Ref<ExplosionClass> explosionClass;
    bool CreateExplosionWhenExpired = false;

    // Flight
    float MoveSpeed = 100;     // of a shell, and of a decoy at launch
    float MaxMoveRange = 200;  // 0: unlimited
    float MaxDuration = 0;     // seconds; 0: unlimited
    bool RotateTowardsTarget = true;
    float InaccuracyMultiplier = 1;
    bool InheritParentVelocity = false;
    float InheritParentVelocityMultiplier = 1;
    bool TimedDestruction = false;  // a shell gets a fuse for the distance to its target; a missile burns fuel
    float TimedExplosionInaccuracy = 30;

    // Missiles
    float ThrustPower = 1;
    float MinThrust = 0.2f;
    float TurnRate = 90;  // degrees per second
    bool IsHoming = false;
    bool HomingCanLoseTarget = true;
    float HomingAquiredTargetThreshold = 0.5f;   // cosine above which the lock is taken
    float HomingLostTargetDotThreshold = 0.25f;  // cosine below which it is lost
    bool MissileIntelligentGuidance = true;      // leads its target
    float MissileIntelligentGuidanceMaxDist = 200;
    float MinTimeBeforeGuidanceActivation = 1;  // seconds
    float MaxTimeBeforeGuidanceActivation = 2;

    float GetFuzzyDamage() const;
    float GetMissileMaxSpd() const;
};
