#pragma once

#include "Common/Enum.h"
#include "Common/Units/ShieldDamageType.h"
#include "Engine/UnitComponents/ComponentClass.h"

class Unit;

// The groups of the player's turret controls.
enum class TurretGroups { Important = -1, Conventional = 0, Missiles = 1, Mine = 2, TractorBeam = 3, Equipment = 4 };
ENUM_NAMES(TurretGroups, Important, Conventional, Missiles, Mine, TractorBeam, Equipment)

// Defines equipment that charges from the capacitor and is then fired: every weapon and beam, the cloak and the
// hyperdrive.
class TurretClass : public ComponentClass {
    COMPONENT(TurretClass, ComponentClass)

public:
    // Energy and damage
    float EnergyCost = 100;         // one full charge, which is one shot
    float EnergyCostPerSecond = 0;  // while firing
    float EnergyToDamageConversion = 1;
    float MinAppliedDamage = 0.8f;  // lower end of the random damage factor
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
    bool UsesAmmo = false;

    // Aiming
    bool RequiresTarget = true;
    float MinFiringRange = 0;  // 0: none
    float MaxFiringRange = 100;
    float FirePrewarmTime = 0;       // seconds from the order to the shot
    float InaccuracyMultiplier = 1;  // 0: exact
    float InaccuracyPower = 2;

    // Use by pilots and automatic fire
    TurretGroups DefaultTurretGroup = TurretGroups::Conventional;
    bool AIConventionalWeapon = true;
    bool RestrictAIUsage = false;  // a pilot waits between shots, the longer the less skilled
    float AIMinTimeBeforeFire = 5;
    float AIMaxTimeBeforeFire = 20;
    float AiFireProbabilityPower = 1;
    bool IsPointDefence = false;
    float AIPointDefenseEffectiveness = 1;
    float AutoTurretFireCooldown = 0;  // seconds
    float CalculatedCombatRating = 0;

    // Look and sound
    Ref<SceneObject> TurretPrefab;
    Ref<SceneObject> FireAudioPrefab;
    Ref<SceneObject> FireChargeAudioPrefab;
    Ref<SceneObject> FireLoopAudioSource;

    bool IsWeapon() const override { return true; }
    bool IsPointDefenceTurret() const override { return IsPointDefence; }
    bool IsMiningLaser() const;
    virtual bool CanFireAt(const Unit&) const { return true; }
    virtual float GetMinFireRequiredEnergy() const { return EnergyCost; }

    float GetFireInterval() const { return EnergyCost / EnergyChargeRate; }  // seconds of one full charge
    float GetMaxDamageFromEnergyCost() const { return EnergyCost * EnergyToDamageConversion; }
    float GetRandomDamageFromEnergy() const;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
