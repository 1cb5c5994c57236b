#pragma once

#include "Common/RequestLine.h"
#include "Common/Units/DamageDirectType.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/KillData.h"

class UnitComponentHolder;

// The hull of a unit that can be hurt. Every hit and every kill goes through here.
class DestructableUnit : public Component {
    COMPONENT(DestructableUnit, Component)

public:
    bool AllowDestruction = true;  // without it, damage leaves a sliver of health
    bool IsInvulnerable = false;
    Event<DestructableUnit&, Ref<Unit>, Ref<Faction>, float> Damaged;  // inflictor, its faction, damage

    void Init(Unit& owner);
    Ref<Unit> GetUnit() const { return unit; }

    // Damage. The first form strikes the facing toward the source; a negative index strikes none.
    UnitDamageInfo ApplyDamage(Vector3 sourceWorldPosition, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                               DamageDirectType damageDirectType, DamageType damageType);
    UnitDamageInfo ApplyDamage(Vector3 sourceWorldPosition, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                               DamageType damageType, DamageDirectType damageDirectType, int shieldIndex);
    float GetTotalDamageReceived() const { return totalDamageReceived; }
    void SetTotalDamageReceived(float value) { totalDamageReceived = value; }

    // Death; nothing happens to a unit that is destroyed already.
    std::optional<KillData> KillUnitAndChildren(Ref<Unit> attacker, Ref<Faction> attackerFaction,
                                                DamageDirectType damageDirectType);
    bool KillAnonymously();
    void KillUnitAsPlayer();
    void KillUnitAsFaction(Ref<Faction> faction);
    void KillNestedUnit(Ref<Unit> attacker, Ref<Faction> attackerFaction, KillData& killData);
    bool IsDestroyed() const { return isDestroyed; }
    void RequestDestroyedFlag() const { RequestLine(&isDestroyed); }
    void SetIsDestroyed(bool value);
    bool AllowInstantDestruction() const;
    void Respawn();

    // Health
    float GetCurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value) { currentHealth = value; }
    void ClampHealth();
    void RestoreHealth();
    float GetHealthNormalized() const;
    void SetHealthNormalized(float value);
    float GetNormalizedDamage() const { return 1 - GetHealthNormalized(); }
    void SetNormalizedDamage(float value) { SetHealthNormalized(1 - value); }
    float GetTotalHullDamage() const;
    bool IsHullDamaged() const { return GetHealthNormalized() < 1; }
    int GetHullRepairCost() const;

private:
    struct Attack {
        Ref<Faction> faction;
        Ref<Unit> unit;
        DamageDirectType directType;
    };

    float ScaleByDifficulty(float damage, Ref<Unit> sourceUnit) const;
    float AbsorbWithShields(float damage, ShieldDamageType type, int shieldIndex, Vector3 sourceWorldPosition,
                            UnitDamageInfo& info);
    Ref<ShieldHitInfo> RequestShieldHitEffect(Vector3 sourceWorldPosition, float shieldDamage) const;
    void ApplyHullDamage(const Attack& attack, float hullDamage, float componentDamageMultiplier);
    void KillUnitWhenDestroyedRecursive(const Attack& attack);
    Ref<AnimatedUnitExplosion> StartDeathAnimation();

    Ref<Unit> unit;
    float currentHealth = -1;  // negative until the class is applied
    float totalDamageReceived = 0;
    bool isDestroyed = false;
};
