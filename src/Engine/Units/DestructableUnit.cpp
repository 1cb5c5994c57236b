/*
 * Turns hits into lost shield, hull and component health, and carries out the death of a unit
 * whose hull runs out. A hit passes through ApplyDamage, which scales it, lets the shields absorb
 * what they can and hands the rest to ApplyHullDamage. Lethal damage and direct kill requests meet
 * in KillUnitAndChildren, which gathers the casualties in one KillData and passes it on once. The
 * isDestroyed flag ties these paths together: it stops further damage and repeated kills until
 * Respawn clears it.
 */
#include "Engine/Units/DestructableUnit.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Application/GameCombatDifficultyLevel.h"
#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoLeakageController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/UnitCaptureModule.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/FX/ShieldHitRenderer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldPopulation/DitchUnitModule.h"
#include "Platform/Audio/AudioSource.h"
#include "Utils/LogWrapper.h"

namespace {

// Just above zero, so that an indestructible hull still passes the currentHealth > 0 test.
constexpr float IndestructibleMinHealth = 0.001f;
constexpr float DamageParticlesRange = 3000;

// Major stations are tested first because the broader station-or-ship test would otherwise give
// them level 2.
int KillLogLevel(const Unit& unit) {
    if (UnitExtensions::IsMajorStation(unit)) return 1;
    return UnitExtensions::IsStationOrShip(unit) ? 2 : 3;
}

}  // namespace

DESCRIBE(DestructableUnit) { schema.Fields(FIELD(AllowDestruction), FIELD(IsInvulnerable), FIELD(currentHealth)); }

void DestructableUnit::Init(Unit& owner) { unit = owner; }

UnitDamageInfo DestructableUnit::ApplyDamage(Vector3 sourceWorldPosition, Ref<Faction> sourceFaction,
                                             Ref<Unit> sourceUnit, DamageDirectType damageDirectType,
                                             DamageType damageType) {
    return ApplyDamage(sourceWorldPosition, sourceFaction, sourceUnit, damageType, damageDirectType,
                       unit->GetShieldIndex(sourceWorldPosition));
}

UnitDamageInfo DestructableUnit::ApplyDamage(Vector3 sourceWorldPosition, Ref<Faction> sourceFaction,
                                             Ref<Unit> sourceUnit, DamageType damageType,
                                             DamageDirectType damageDirectType, int shieldIndex) {
    UnitDamageInfo info;
    const Ref<EngineKVO> engine = unit->GetEngine();
    // A unit that is dead or has no engine yields an empty result, and nobody is told of the hit.
    if (isDestroyed || !engine) return info;
    const GameplaySettings& gameplay = *GameSettings::Current().gameplaySettings;

    float damage = damageType.Damage * gameplay.GlobalDamageMultiplier;
    // Listeners hear of the attack before the difficulty multipliers, and even if the target turns
    // out to be invulnerable or shields take it all.
    engine->HandleUnitAttacked(unit, sourceFaction, sourceUnit, damage, damageDirectType);
    damage = ScaleByDifficulty(damage, sourceUnit);
    // Mining yield uses its own damage figure, so a shot with zero ordinary damage still mines
    // before the early return below.
    if (const Ref<Asteroid> asteroid = unit->GetAsteroid())
        asteroid->RegisterDamageWithYield(damageType.MiningDamage, sourceWorldPosition, sourceUnit);
    // Counts damage after difficulty scaling but before shields, and includes hits on an
    // invulnerable unit.
    totalDamageReceived += damage;
    // The destroyed flag is tested again because the calls above run other code that could have
    // killed the unit in the meantime.
    if (IsInvulnerable || damage <= 0 || isDestroyed) return info;

    if (gameplay.DecloakWhenReceiveDamage && unit->IsFullyCloaked()) unit->GetCloakComponent()->StartDecloak();
    const float remaining =
        AbsorbWithShields(damage, damageType.shieldDamageType, shieldIndex, sourceWorldPosition, info);

    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    // Taken before the hull is hit, so that the report below names whoever was flying when the
    // shot landed.
    const Ref<Person> pilot = UnitExtensions::GetPilot(*unit);
    if (remaining > 0) {
        info.HullDamage = remaining * gameplay.GlobalHullDamageMultiplier;
        // Forecasts the outcome with the same subtraction ApplyHullDamage will make, so the holder
        // can act while the unit is still alive. With 40 health and 45 hull damage the result is
        // -5 and the holder is warned; without AllowDestruction it is not, as the hull will
        // survive.
        if (holder && AllowDestruction && currentHealth - info.HullDamage <= 0)
            holder->OnAboutToBeDestroyed(sourceUnit);
        ApplyHullDamage({sourceFaction, sourceUnit, damageDirectType}, info.HullDamage,
                        damageType.ComponentDamageMultiplier);
    }
    if (holder && !isDestroyed) holder->OnUnitDamagedButNotDestroyed(info, damage, sourceFaction, pilot);
    // Raised for lethal hits too, by which time the unit is already destroyed. The amount is the
    // scaled damage before shields, not what the hull lost.
    Damaged.Raise(*this, sourceUnit, sourceFaction, damage);
    return info;
}

// Damage to a projectile is left unscaled. The two player multipliers are independent: a player's
// unit hitting another of the player's units gets both, so 100 damage with factors 0.5 and 2 stays
// 100.
float DestructableUnit::ScaleByDifficulty(float damage, Ref<Unit> sourceUnit) const {
    if (unit->GetUnitType() == UnitType::Projectile) return damage;
    const Ref<GameCombatDifficultyLevel> difficulty = GameController::Instance()->CombatDifficultyLevel;
    if (unit->IsOwnedByPlayer()) damage *= difficulty->PlayerDamageReceivedMultiplier;
    if (sourceUnit && sourceUnit->IsOwnedByPlayer()) damage *= difficulty->PlayerDamageDealtMultiplier;
    return damage;
}

// Returns the damage left for the hull and records the shield's share in info. All of it gets
// through when the damage type ignores shields, or when shields are off for this unit or in the
// debug settings.
float DestructableUnit::AbsorbWithShields(float damage, ShieldDamageType type, int shieldIndex,
                                          Vector3 sourceWorldPosition, UnitDamageInfo& info) {
    if (type == ShieldDamageType::Ignore || !unit->IsShieldEnabled() ||
        !GameSettings::Current().debugSettings->ShieldsEnabled)
        return damage;

    UnitComponentHolder& holder = *unit->GetComponents();
    // Starts at the full amount, which DamageShields then lowers through the reference.
    float remaining = damage;
    holder.DamageShields(damage, shieldIndex, type, info, remaining);
    if (const Ref<EngineStats> stats = unit->GetEngine()->Stats) stats->TotalShieldDamageReceived += info.ShieldDamage;
    // No ripple is shown for a hit without a facing, or on a facing that this hit has just
    // emptied.
    if (shieldIndex >= 0 && info.ShieldDamage > 0 && !holder.shieldComponent->IsShieldDepleted(shieldIndex))
        info.shieldHitInfo = RequestShieldHitEffect(sourceWorldPosition, info.ShieldDamage);
    return remaining;
}

// An empty result is normal: the ripple needs an active counterpart with a hit prefab, a renderer
// and the performance setting turned on.
Ref<ShieldHitInfo> DestructableUnit::RequestShieldHitEffect(Vector3 sourceWorldPosition, float shieldDamage) const {
    const Ref<ActiveUnit> counterpart = unit->GetActiveUnit();
    const Ref<ShieldHitRenderer> renderer = unit->GetEngine()->shieldHitRenderer;
    if (!counterpart || !counterpart->activeUnitClass->ShieldHitPrefab || !renderer ||
        !GameSettings::Current().performanceSettings->ShowShieldHitEffects)
        return {};
    return renderer->RequestShieldHit(*unit, sourceWorldPosition, shieldDamage);
}

// Takes health first and settles whether the unit dies; the remaining effects are for survivors. A
// hull without AllowDestruction counts as a survivor and so still passes damage on to its
// components.
void DestructableUnit::ApplyHullDamage(const Attack& attack, float hullDamage, float componentDamageMultiplier) {
    LogWrapper::Trace("{0}: Decreasing heatlh by {1}", unit, hullDamage);
    EngineKVO& engine = *unit->GetEngine();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    // Must come before the subtraction, because the leak is capped at the health there was to
    // lose: a 50-point hit on a hull with 30 left leaks for 30.
    if (holder) engine.cargoLeakageController->LeakCargo(*unit, std::min(hullDamage, currentHealth));

    if (engine.Stats) engine.Stats->AddDamageInflicted(hullDamage);
    // Kept because the components are given the health from before the hit, which currentHealth no
    // longer holds.
    const float healthBefore = currentHealth;
    currentHealth -= hullDamage;
    KillUnitWhenDestroyedRecursive(attack);
    if (isDestroyed) return;

    if (holder) holder->ApplyHullDamageToComponents(hullDamage * componentDamageMultiplier, healthBefore);
    if (unit->IsNearCamera(DamageParticlesRange)) unit->GetActiveUnit()->CreateDamageParticles(hullDamage);
    engine.GetDitchUnitModule().ConsiderForDitching(*unit, attack.faction, attack.unit, attack.directType);
    if (UnitCaptureModule::CanUnitBeCapturedBy(unit, attack.faction))
        engine.GetUnitCaptureModule().ConsiderForCapture(*unit, *attack.faction, hullDamage);
    if (unit->IsActiveInEngine() && unit->GetHullHitAudio())
        engine.PlayPooledAudioSource(*unit->GetHullHitAudio(), GetObject().GetPosition());
}

// Brings spent health to its final value, then kills if that is allowed. From 20 health, a
// 50-point hit gives -30, which becomes 0 for a destructible unit and 0.001 for one that must
// survive.
void DestructableUnit::KillUnitWhenDestroyedRecursive(const Attack& attack) {
    if (currentHealth > 0) return;
    currentHealth = AllowDestruction ? 0 : IndestructibleMinHealth;
    if (!AllowDestruction) return;
    LogWrapper::Trace("{0}: Destroying due to zero health...", unit);
    KillUnitAndChildren(attack.unit, attack.faction, attack.directType);
}

// Entry point for a whole kill. KillNestedUnit fills killData, and the handler runs once
// afterwards with the full list. The empty optional means the unit was dead already, so nothing
// was reported again.
std::optional<KillData> DestructableUnit::KillUnitAndChildren(Ref<Unit> attacker, Ref<Faction> attackerFaction,
                                                              DamageDirectType damageDirectType) {
    if (isDestroyed) return std::nullopt;
    KillData killData{attackerFaction, attacker, damageDirectType, {}, {}};
    KillNestedUnit(attacker, attackerFaction, killData);
    KilledUnitHandler::Handle(killData);
    return killData;
}

bool DestructableUnit::KillAnonymously() { return KillUnitAndChildren({}, {}, DamageDirectType::Direct).has_value(); }

void DestructableUnit::KillUnitAsPlayer() {
    const EngineKVO& engine = *EngineKVO::Instance();
    KillUnitAndChildren(engine.GetLocalUnit(), engine.GetLocalFaction(), DamageDirectType::Direct);
}

void DestructableUnit::KillUnitAsFaction(Ref<Faction> faction) {
    KillUnitAndChildren({}, faction, DamageDirectType::Direct);
}

// Kills this unit and adds it to a record owned by the caller, without calling the handler. Code
// that uses it directly must see to the handling of killData itself.
void DestructableUnit::KillNestedUnit(Ref<Unit> attacker, Ref<Faction> attackerFaction, KillData& killData) {
    if (isDestroyed) return;
    if (LogWrapper::LogMsgs)
        LogWrapper::Log(Format("Killing {0}: Attacker: {1} AttackingFaction: {2}", unit->GetEditorName(),
                               attacker ? attacker->ToString() : "[None]",
                               attackerFaction ? attackerFaction->GetDebugName() : "[None]"),
                        unit, KillLogLevel(*unit));
    EngineKVO& engine = *EngineKVO::Instance();

    // Set before anything is notified, so that a kill request coming back from one of the calls
    // below stops at the check above.
    SetIsDestroyed(true);
    killData.KilledUnits.push_back({unit->GetUniqueId(), unit->GetUnitClass(), unit->GetFaction(), unit});
    engine.NotifyUnitKilled(*unit, unit->GetSector(), attacker, attackerFaction);
    unit->UpdateRigidBodyOnDeath();
    // The same killData goes along, so that deaths caused through the holder join this record.
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents()) holder->Kill(attackerFaction, killData);

    // Started before RaiseKilled because the event carries the animation; it is empty for a unit
    // without an active counterpart.
    const Ref<AnimatedUnitExplosion> animation = StartDeathAnimation();
    unit->AwardPlayerWithKilledUnitXp(attackerFaction);
    engine.GetMissileLockController().RemoveMissileLocks(*unit);
    unit->RaiseKilled({attacker, animation});
}

Ref<AnimatedUnitExplosion> DestructableUnit::StartDeathAnimation() {
    const Ref<ActiveUnit> counterpart = unit->GetActiveUnit();
    if (!counterpart) return {};
    counterpart->OnUnitDestroyed();
    return counterpart->DestructionAnimGameObject = counterpart->StartDeathAnimation();
}

// Acts only on a real change, so setting the same value twice does not notify or register the unit
// again. Validity is refreshed after the flag changes, and only destruction is registered with the
// engine.
void DestructableUnit::SetIsDestroyed(bool value) {
    if (value == isDestroyed) return;
    isDestroyed = value;
    unit->OnHullDestroyedChanged(value);
    unit->RefreshIsValidAndNotDestroyed();
    if (value) EngineKVO::Instance()->RegisterDestroyedUnit(*unit);
}

bool DestructableUnit::AllowInstantDestruction() const { return !unit->IsPlayerCurrentUnit(); }

// Undoes a death on the same object: the flag goes first, then hull and components are restored,
// and the object is activated last.
void DestructableUnit::Respawn() {
    LogWrapper::Trace("{0}: Respawning", unit);
    SetIsDestroyed(false);
    RestoreHealth();
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents()) {
        holder->SetComponentsEnabled(true);
        holder->RestoreComponentsHealth();
    }
    unit->FindParents();
    GetObject().SetActive(true);
    // SetIsDestroyed refreshed this already, but the parents and the active state have changed
    // since.
    unit->RefreshIsValidAndNotDestroyed();
}

void DestructableUnit::ClampHealth() { currentHealth = Clamp(currentHealth, 0, unit->GetUnitClass()->maxHealth); }

void DestructableUnit::RestoreHealth() { currentHealth = unit->GetMaxHealth(); }

// A unit with no maximum health counts as whole, which also avoids dividing by zero.
float DestructableUnit::GetHealthNormalized() const {
    const float maxHealth = unit->GetMaxHealth();
    return maxHealth > 0 ? currentHealth / maxHealth : 1;
}

// The value is not clamped: 1.2 would leave the hull above its maximum until ClampHealth is
// called.
void DestructableUnit::SetHealthNormalized(float value) { currentHealth = unit->GetUnitClass()->maxHealth * value; }

float DestructableUnit::GetTotalHullDamage() const { return unit->GetUnitClass()->maxHealth - currentHealth; }

int DestructableUnit::GetHullRepairCost() const {
    const UnitClass& unitClass = *unit->GetUnitClass();
    // Health above the maximum makes the damage negative, so it is floored at zero to keep the
    // lost value from being worked out on a negative amount.
    const int lostValue =
        unitClass.CalculateHullValue(std::max(GetTotalHullDamage(), 0.f), *EngineKVO::Instance()->EconomySettings);
    return RoundToInt(unitClass.RepairCostMultiplier * static_cast<float>(lostValue));
}
