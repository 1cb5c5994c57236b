/*
 * Works out what a hit does to a unit's shields and components, how the game reacts to it, and
 * what happens to crew, docked ships and cargo when the unit dies. DamageShields takes the
 * shields' part off the remaining damage and records it in a UnitDamageInfo.
 * ApplyHullDamageToComponents passes hull damage through armour and deals it out to randomly
 * picked components. OnUnitDamagedButNotDestroyed then reads the same UnitDamageInfo to choose
 * sounds, camera shake and pilot dialog. On destruction, Kill and its helpers fill one KillData
 * that is shared with the ships docked inside.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/Rules/ComponentDamageSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/KillData.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Audio/AudioSource.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr float ShieldSoundRange = 1200;
constexpr float MinShieldSoundInterval = 0.1f;

// Takes at most what the facing holds. A facing with 30 points hit for 50 loses 30, adds 30 to
// ShieldDamage and sets AnyShieldDepleted, so the other 20 stay in the caller's remaining damage.
// A facing that was already down returns early and does not raise the flag, which here means that
// this hit brought a facing down.
void HitShieldFacing(ShieldComponent& shield, int facing, float damage, UnitDamageInfo& info) {
    if (shield.IsShieldDepleted(facing)) return;
    const float taken = std::min(damage, shield.GetShieldPoints(facing));
    shield.ChangeShieldPoints(facing, -taken);
    info.ShieldDamage += taken;
    info.AnyShieldDepleted |= shield.IsShieldDepleted(facing);
}

// A hit smaller than the whole shield counts as absorbed, even where a facing holds less than its sixth.
void EnvelopShield(ShieldComponent& shield, float damage, UnitDamageInfo& info) {
    const float total = shield.GetCurrentTotalShieldPoints();
    info.ShieldDamage = std::min(damage, total);
    // A hit equal to the total also empties the shield. With 120 points left, 150 damage records
    // 120 as absorbed and leaves 30 for the hull.
    if (damage >= total) {
        shield.DepleteAllShields();
        info.AnyShieldDepleted = true;
        return;
    }
    for (int facing = 0; facing < ShieldComponent::FacingCount; ++facing) {
        // The cap keeps a weak facing from going below zero. For 60 damage over six facings each
        // is asked for 10, and one that holds 4 gives 4.
        shield.ChangeShieldPoints(facing,
                                  -std::min(damage / ShieldComponent::FacingCount, shield.GetShieldPoints(facing)));
        info.AnyShieldDepleted |= shield.IsShieldDepleted(facing);
    }
}

// Equipment that is past half its health is hit less, down to a tenth when it is wrecked.
float WornComponentDamageFactor(const ComponentBase& component) {
    // Up to 0.5 normalized damage the clamp gives 0 and the factor stays 1. At 0.75 it gives 0.5
    // and the factor is 0.55; at 1 the factor is 0.1.
    return 1 - 0.9f * Clamp01((component.GetNormalizedDamage() - 0.5f) * 2);
}

Ref<DialogEvent> ComplaintAgainst(const Faction& victim, Ref<Faction> attacker, const EngineDialogEvents& events) {
    const float opinion = victim.GetOpinion(attacker);
    // An alliance outranks the opinion value. An opinion exactly on either threshold counts as
    // neutral, since both comparisons are strict.
    if (victim.IsAlliedTo(attacker) || opinion > Faction::SlightlyFriendlyOpinion) return events.AttackedByFriendly;
    return opinion < Faction::SlightlyUnfriendlyOpinion ? events.AttackedByUnfriendly : events.AttackedByNeutral;
}

// The member pointer names which sound field to read, so the hit, down and up getters share one
// lookup. The fallback is used when the unit has no active counterpart or its class leaves that
// field empty.
Ref<AudioSource> OwnSoundOr(const Unit& unit, Ref<AudioSource> ActiveUnitClass::*sound, Ref<AudioSource> fallback) {
    const Ref<AudioSource> own = unit.GetActiveUnit() ? (*unit.GetActiveUnit()->activeUnitClass).*sound : nullptr;
    return own ? own : fallback;
}

}  // namespace

// The unit must have a shield component. Normal and Spread hits with a negative shieldIndex match
// no branch, so their whole damage passes on to the caller.
void UnitComponentHolder::DamageShields(float baseDamage, int shieldIndex, ShieldDamageType shieldDamageType,
                                        UnitDamageInfo& damageInfo, float& remainingDamage) {
    ShieldComponent& shield = *shieldComponent;
    if (shieldDamageType == ShieldDamageType::Envelope) {
        EnvelopShield(shield, baseDamage, damageInfo);
    } else if (shieldDamageType == ShieldDamageType::Normal && shieldIndex >= 0) {
        HitShieldFacing(shield, shieldIndex, baseDamage, damageInfo);
    } else if (shieldDamageType == ShieldDamageType::Spread && shieldIndex >= 0) {
        // Half of a spread hit lands on the struck facing and a quarter on each neighbour, with
        // the index wrapped around the ring. Of 100 damage the facings are asked for 25, 50 and
        // 25; if one neighbour is already down, its 25 is not moved to the others but stays in
        // remainingDamage.
        HitShieldFacing(shield, WrapShieldIndex(shieldIndex - 1), baseDamage * 0.25f, damageInfo);
        HitShieldFacing(shield, WrapShieldIndex(shieldIndex), baseDamage * 0.5f, damageInfo);
        HitShieldFacing(shield, WrapShieldIndex(shieldIndex + 1), baseDamage * 0.25f, damageInfo);
    }
    // Subtracts the whole recorded total, and HitShieldFacing adds to that total, so ShieldDamage
    // has to be zero when this method is entered.
    remainingDamage -= damageInfo.ShieldDamage;
}

int UnitComponentHolder::WrapShieldIndex(int index) { return EngineKVO::WrapShieldIndex(index); }

// A higher rating raises the least share that armour can absorb and lowers the exponent of the
// random roll in ReduceDamageFromArmour. Hull types without a case of their own get 1, far above
// the listed ones.
float UnitComponentHolder::GetArmourRating(ShipHullType hullType) {
    switch (hullType) {
        case ShipHullType::Scout: return 0.08f;
        case ShipHullType::Fighter: return 0.1f;
        case ShipHullType::Frigate: return 0.12f;
        case ShipHullType::Destroyer: return 0.16f;
        case ShipHullType::Cruiser: return 0.2f;
        case ShipHullType::Battleship: return 0.24f;
        default: return 1;
    }
}

// Rolls the share of damage that armour absorbs, between a floor and ArmourToDamageAbsorbtionMax.
// The floor rises with the armour rating and with the health left in the hull;
// hullDamageNormalized is 0 for an intact hull and 1 for a ruined one. With a minimum of 0.1, a
// multiplier of 1, a rating of 0.2, a health bonus of 0.2 and a half-damaged hull, the floor is
// 0.1 + 0.2 + 0.1 = 0.4. If the maximum is 0.8, then 50 damage comes out between 10 and 30.
float UnitComponentHolder::ReduceDamageFromArmour(const ComponentDamageSettings& settings, float hullArmourRating,
                                                  float hullDamageNormalized, float damage) {
    const float most = settings.ArmourToDamageAbsorbtionMax;
    const float least = settings.ArmourToDamageAbsorbtionMin + settings.ArmourRatingMultiplier * hullArmourRating +
                        (1 - hullDamageNormalized) * settings.AbsorbtionFromHullHealthPercent;
    // Capping the floor at nine tenths of a positive maximum keeps the range from turning upside
    // down when the rating and health bonus are large.
    const float absorbed = Maths::RandomFloatWithPower(std::min(least, 0.9f * most), most,
                                                       settings.ArmourAbsorbtionPower - hullArmourRating);
    // An absorbed share above 1 would make the result negative, so it stops at zero.
    return std::max(0.f, damage * (1 - absorbed));
}

void UnitComponentHolder::ApplyHullDamageToComponents(float baseDamage, float hullHealthBeforeDamage) {
    if (unitComponents.empty()) return;
    const ComponentDamageSettings& settings = *GameSettings::Current().componentDamageSettings;
    const UnitClass& unitClass = *GetUnitClass();

    const float severity = Maths::RandomFloatWithPower(
        settings.MinComponentDamagePercent, settings.MaxComponentDamagePercent, settings.ComponentDamagePercentPower);
    // Uses the hull's health from before the hit, so this hit does not weaken its own armour roll.
    // A hull that had 75 of 100 points counts as 0.25 damaged.
    float pool = ReduceDamageFromArmour(settings, GetArmourRating(unitClass.HullType),
                                        1 - hullHealthBeforeDamage / unitClass.maxHealth,
                                        baseDamage * severity * settings.BaseDamageToComponentDamage);

    // Each round picks a component at random, and the same one can come up again. MaxIterations
    // ends the loop even when damage is left in the pool, and that rest is dropped.
    for (int round = 0; round < settings.MaxIterations && pool > 0; ++round) {
        ComponentBase& component = *CollectionExtensions::GetRandom(unitComponents);
        // A pick that cannot be damaged still uses up its round, which also keeps the loop finite
        // for a unit with nothing damageable.
        if (!component.GetComponentClass()->componentType->CanBeDamaged) continue;
        // The share is a fraction of what is left, not of the starting pool. With a roll of 0.5
        // each time, a pool of 100 deals 50, then 25, then 12.5.
        const float share = pool * Clamp01(Maths::RandomFloatWithPower(settings.MinDamageToOneComponent,
                                                                       settings.MaxDamageToOneComponent,
                                                                       settings.DamageToOneComponentPower));
        pool -= share;
        // The pool has already paid the full share, so whatever the wear factor takes off is lost
        // and not passed to another component.
        component.ApplyDamage(share * WornComponentDamageFactor(component));
    }
}

// Reacts only for a unit in the active sector that has an active counterpart; elsewhere there is
// nothing to see or hear.
void UnitComponentHolder::OnUnitDamagedButNotDestroyed(const UnitDamageInfo& damageInfo, float baseDamage,
                                                       Ref<Faction> sourceFaction, Ref<Person> ourPilot) {
    if (!unit->IsInActiveSector() || !unit->GetActiveUnit()) return;

    if (unit->IsNearCamera(ShieldSoundRange)) {
        if (damageInfo.AnyShieldDepleted)
            PlayShieldsDownAudio();
        else if (damageInfo.ShieldDamage > 0)
            PlayShieldHitAudio();
    }
    ShakeCameraIfWatched(damageInfo, baseDamage);

    // A pilot who may announce lost shields does so in place of the attack lines, so one hit does
    // not ask for both.
    if (ourPilot && damageInfo.AnyShieldDepleted)
        ourPilot->RaiseDialogEventRandomly(engine->DialogEvents->ShieldsDown);
    else
        RaiseAttackedDialogEvents(damageInfo.ShieldDamage > 0, sourceFaction);
}

void UnitComponentHolder::ShakeCameraIfWatched(const UnitDamageInfo& damageInfo, float baseDamage) const {
    // The camera shakes only while it is following this very unit.
    if (!engine->hudCamera || engine->hudCamera->SpectateTarget != unit) return;
    const PlayerOptions& options = *GameController::Instance()->playerOptions;
    const GameSettings& settings = GameSettings::Current();
    // Shield hits and hull hits have separate player options; one enabled option with matching
    // damage is enough, and a hit on both still starts a single shake.
    if ((damageInfo.ShieldDamage > 0 && options.General_CameraShakeOnShieldHit) ||
        (damageInfo.HullDamage > 0 && options.General_CameraShakeOnHullHit))
        engine->GetMainCamera()->GetShakeModule()->StartShake(settings.DamageShakeDuration,
                                                              settings.DamageToShakeMagnitudeMultiplier * baseDamage);
}

// Hits from the pilot's own faction raise no line. An attacker who is not hostile draws a
// complaint about the attack, while a hostile one, or a missing faction on either side, gets the
// plain damage lines.
void UnitComponentHolder::RaiseAttackedDialogEvents(bool shieldDamage, Ref<Faction> sourceFaction) {
    if (!pilotPerson || pilotPerson->GetFaction() == sourceFaction) return;
    const EngineDialogEvents& events = *engine->DialogEvents;
    const Ref<Faction> ourFaction = pilotPerson->GetFaction();
    if (ourFaction && sourceFaction && !ourFaction->IsHostileTo(sourceFaction))
        pilotPerson->RaiseDialogEventRandomly(ComplaintAgainst(*ourFaction, sourceFaction, events));
    else
        pilotPerson->RaiseDialogEventRandomly(shieldDamage ? events.TakeDamage : events.HullDamage);
}

void UnitComponentHolder::OnAboutToBeDestroyed(Ref<Unit> sourceUnit) {
    if (!unit->IsInActiveSector()) return;
    // The source may be null or in another sector. Then nobody claims the kill, but this unit's
    // own pilot still gets a last line.
    const Ref<Person> victor =
        sourceUnit && sourceUnit->IsInActiveSector() ? UnitExtensions::GetPilot(*sourceUnit) : nullptr;
    // A victor exists only when sourceUnit was set, so sourceUnit can be used here without a check
    // of its own. Destroying anything other than a hostile ship or station earns no boast.
    if (victor && UnitExtensions::IsStationOrShip(*unit) && sourceUnit->IsHostileTo(unit))
        victor->RaiseDialogEventRandomly(engine->DialogEvents->DestroyedTarget);
    if (pilotPerson) pilotPerson->RaiseDialogEventRandomly(engine->DialogEvents->Destroyed);
}

void UnitComponentHolder::NotifyCollisionDamage(float forceOfImpact) {
    const GameSettings& settings = GameSettings::Current();
    if (settings.gameplaySettings->DecloakUnitsWhenCollisionDamage && !IsFullyDecloaked())
        cloakComponent->SetState(CloakState::Decloaking);
    // The hold grows with the impact up to a limit. With a factor of 0.1 and a maximum of 3, a
    // force of 20 holds the unit for 2 and a force of 50 for 3.
    Immobilize(
        std::min(settings.UnitCollisionImmobilizationFactor * forceOfImpact, settings.UnitCollisionMaxImmobileTime));
}

void UnitComponentHolder::Immobilize(float duration) {
    IsMobile = false;
    // Each call sets a new end time counted from now; durations do not add up.
    ImmobilizeTimeout = Time::Now() + duration;
}

bool UnitComponentHolder::CanAutoRepair() const { return static_cast<bool>(unit->GetFaction()); }

void UnitComponentHolder::PlayShieldHitAudio() {
    if (const Ref<AudioSource> sound = GetShieldHitAudio())
        engine->PlayPooledAudioSource(*sound, GetObject().GetPosition());
}

// Drops a sound that comes within MinShieldSoundInterval of the last one played through here. The
// time is stored only when a sound really plays, so dropped requests do not prolong the silence.
// PlayShieldHitAudio does not go through this limit.
void UnitComponentHolder::PlayShieldStateAudio(Ref<AudioSource> sound) {
    if (!sound || Time::Now() <= lastTimePlayedShieldSound + MinShieldSoundInterval) return;
    engine->PlayPooledAudioSource(*sound, GetObject().GetPosition());
    lastTimePlayedShieldSound = Time::Now();
}

Ref<AudioSource> UnitComponentHolder::GetShieldHitAudio() const {
    return OwnSoundOr(*unit, &ActiveUnitClass::ShieldHitAudioSource, engine->DefaultShieldHitAudioSource);
}

Ref<AudioSource> UnitComponentHolder::GetShieldDownAudio() const {
    return OwnSoundOr(*unit, &ActiveUnitClass::ShieldDownAudioSource, engine->DefaultShieldDownAudioSource);
}

Ref<AudioSource> UnitComponentHolder::GetShieldUpAudio() const {
    return OwnSoundOr(*unit, &ActiveUnitClass::ShieldUpAudioSource, engine->DefaultShieldUpAudioSource);
}

void UnitComponentHolder::Kill(Ref<Faction> attackerFaction, KillData& killData) {
    // The NPC lets go of the unit before the crew is killed.
    if (const Ref<NpcPilot> npc = GetPilotNpc()) npc->SetCurrentUnit({});
    KillCrew(attackerFaction, killData);
    KillDockedShips(killData);
    SetEngineThrottle(0);
    SetComponentsEnabled(false);
}

void UnitComponentHolder::KillCrew(Ref<Faction> attackingFaction, KillData& killData) {
    // Works on a copy with the empty entries removed, because deaths may change the crew list.
    std::vector<Ref<Person>> crew = people;
    std::erase_if(crew, [](Ref<Person> person) { return !person; });
    // Everyone is recorded before anyone dies, so the kill data holds the faction each person had
    // while alive.
    for (const Ref<Person>& person : crew)
        killData.KilledPeople.push_back({person->UniqueId, person, person->GetFaction()});
    for (const Ref<Person>& person : crew) {
        // Listeners are told first, while the person has not yet been killed.
        engine->NotifyPilotAboutToBeKilled(*person, attackingFaction);
        person->TryKill();
    }
}

void UnitComponentHolder::KillDockedShips(KillData& killData) {
    // Ships leave the docked list as they undock, so the loop runs over a copy.
    for (const Ref<UnitComponentHolder>& ship : std::vector(UnitExtensions::GetDockedUnits(*unit))) {
        const Ref<DestructableUnit> hull = ship->unit->GetDestructable();
        // A docked ship that can be destroyed dies with its host, with the same killer and the
        // same KillData. One that is invulnerable or may not be destroyed is undocked instead.
        if (hull && !hull->IsInvulnerable && hull->AllowDestruction)
            hull->KillNestedUnit(killData.KillerUnit, killData.KillerFaction, killData);
        else
            ship->UndockIfDocked();
    }
}

void UnitComponentHolder::DropCargoOnDestroyed() {
    if (!cargoBayComponent) return;
    const GameSettings& settings = GameSettings::Current();
    // One roll covers the whole cargo, so all stacks lose the same proportion. At a share of 0.4,
    // a stack of 10 drops 4, while a stack of 1 rounds to 0 and drops nothing.
    const float share =
        Maths::RandomFloatWithPower(settings.DestroyedUnitMinDroppedCargo, settings.DestroyedUnitMaxDroppedCargo,
                                    settings.DestroyedUnitCargoDropPower);
    for (const CargoBayItem& stack : cargoBayComponent->GetCargos()) {
        const int quantity = RoundToInt(share * static_cast<float>(stack.Quantity));
        const Ref<Cargo> container = quantity >= 1 ? unit->CreateLootItem(stack.cargoClass, quantity) : nullptr;
        if (container && settings.RetainLootOwnership) container->GetUnit()->SetFaction(unit->GetFaction());
    }
}
