#pragma once

#include "Engine/UnitComponents/Turrets/TurretComponent.h"

class ProjectileClass;
class ProjectileTurretClass;

// An installed gun or launcher, loaded with one of the projectile classes that it can fire. Outside the active sector
// a whole burst is one immediate hit, which an NPC pilot may decoy or shoot down when it is a missile.
class ProjectileTurretComponent : public TurretComponent {
    COMPONENT(ProjectileTurretComponent, TurretComponent)

public:
    Ref<ProjectileTurretClass> GetProjectileTurretClass() const;
    bool IsCountermeasureTurret() const;
    bool IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc = false) const override;

    // Ammunition
    bool UsesAmmo() const override;
    int GetAvailableAmmoCount() const override;  // -1 when the loaded class needs none
    bool HasRequiredAmmo() const override;
    void RemoveAmmoForFiring() override;
    bool CanUseCargoClass(const CargoClass& cargoClass) const override;

    // Choosing what is loaded. A mobile target distance leaves out classes too slow to hit a moving target that far.
    Ref<ProjectileClass> GetCurProjectileClass() const { return curProjectileClass; }
    void SetCurProjectileClass(Ref<ProjectileClass> value);
    // Loaded with the only class that it can fire, so that it has nothing to choose (its holder keeps this too).
    bool IsSettled() const;
    void LoadSingleCompatibleProjectileClass();
    std::vector<Ref<ProjectileClass>> PopulateProjectileClasses(bool ignoreAmmo, bool sort,
                                                                bool conventionalWeaponsOnly,
                                                                std::optional<float> mobileTargetDistance = {}) const;
    void SelectFirstProjectileClass(bool conventionalWeaponsOnly);
    Ref<ProjectileClass> GetRandomConventionalProjectileClass(bool ignoreAmmo,
                                                              std::optional<float> mobileTargetDistance = {}) const;
    bool TrySelectRandomConventionalProjectileClass(bool ignoreAmmo, std::optional<float> mobileTargetDistance = {});
    Ref<ProjectileClass> GetNextProjectileClass(bool ignoreAmmo, bool conventionalWeaponsOnly) const;
    bool TrySelectNextProjectileClass(bool ignoreAmmo, bool conventionalWeaponsOnly);
    Ref<ProjectileClass> GetNextConventionalProjectileClass(bool ignoreAmmo) const;
    bool CanSwitchConventionalProjectileClass(bool ignoreAmmo) const;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
    Ref<ActiveTurret> AddActiveTurretComponent(SceneObject& object) override;
    void InactiveFire(Ref<Unit> target) override;

private:
    bool TrySelect(Ref<ProjectileClass> projectileClass);
    bool ShouldApplyInactiveFireDamage(Unit& target) const;
    void ApplyDamageWhenInactive(Unit& target) const;

    Ref<ProjectileClass> curProjectileClass;
};
