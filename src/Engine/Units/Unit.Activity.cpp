/*
 * Switches a unit between a full presence in the sector being played and a bare record elsewhere,
 * and handles what depends on that presence: physics, collisions and sound. A change of activity
 * goes through SetIsActiveInEngine, which builds or tears down the active counterpart, its
 * rigidbody and the collision collider. Most later queries start from activeUnit or rBody, so a
 * unit without them reports no speed, no mass and no nearness to the camera. Collisions end a
 * death animation, or else may raise a pilot's remark and pass damage on to the components.
 */
#include "Engine/Units/Unit.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/ActiveUnits/ActiveUnitComponents.h"
#include "Engine/ActiveUnits/ActiveUnitPlanet.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/ActiveUnits/LoadedActiveUnitPrefabCache.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/AnimatedUnitExplosion.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Speech/DialogEventSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float UnitSoundRange = 1000;
constexpr float CrashRemarkRange = 2000;

bool CollidesWhileActive(const UnitClass& unitClass) {
    const GameSettings& settings = GameSettings::Current();
    return unitClass.DisplayData && !unitClass.DisplayData->NormalCollisionDisabled &&
           settings.debugSettings->CollisionEnabled && !settings.performanceSettings->DisableCollidersInActiveSector;
}

// The dot product is 1 with the other unit dead ahead, 0 abeam and -1 behind, and has to lie below
// the limit. With a limit of 0.5, a contact abeam passes and one dead ahead does not.
bool IsCrashWorthARemark(const Unit& unit, const Unit& other, const Collision& collision) {
    const DialogEventSettings& settings = *GameSettings::Current().dialogEventSettings;
    const Vector3 towardOther = Normalized(other.GetObject().GetPosition() - unit.GetObject().GetPosition());
    return UnitExtensions::GetFleet(unit) != UnitExtensions::GetFleet(other) &&
           Length(collision.Impulse) > settings.CollisionEventMinImpulseMagnitude &&
           Dot(unit.GetObject().GetForward(), towardOther) < settings.CollisionEventMaxDotVector;
}

}  // namespace

void Unit::OnEnabled() {
    // Enabling can come before Init has set the engine; there is then no active sector to compare
    // with.
    if (engine) UpdateIsActive();
}

bool Unit::CalculateShouldBeActive() const {
    // A docked unit stays inactive even in the active sector, so sounds and distances for it go
    // through its root unit.
    return engine && GetSector() && !IsDocked() && GetSector() == engine->GetActiveSector();
}

void Unit::SetIsActiveInEngine(bool value) {
    if (value == isActiveInEngine) return;
    // Stored before the hooks run, so that whatever they call already sees the new state.
    isActiveInEngine = value;
    if (value)
        OnUnitActive();
    else
        OnUnitInactive();
}

void Unit::OnUnitActive() {
    // Clears any leftover counterpart first, so that the unit cannot end up with two.
    DestroyActiveUnit();
    CreateActiveUnit();
    if (CollidesWhileActive(*unitClass)) SetCollisionColliderEnabled(true);
    // Puts a pilottable unit back on the plane of play: (120, 35, -40) becomes (120, 0, -40).
    if (unitClass->IsPilottable) GetObject().SetPosition(WithY(GetObject().GetPosition(), 0));
    if (components) components->OnUnitActive();
}

void Unit::OnUnitInactive() {
    // Has to precede DestroyActiveUnit, since the counterpart's class tells whether the body was
    // made for it; another body is left in place. The exchange empties rBody before the body is
    // destroyed.
    if (rBody && activeUnit && activeUnit->activeUnitClass->RigidBodyCreate) DestroyImmediate(std::exchange(rBody, {}));
    if (components) components->OnUnitInactive();
    if (activeUnit && activeUnit->GetActiveUnitShip()) activeUnit->GetActiveUnitShip()->OnUnitInactive();
    DestroyActiveUnit();
    SetCollisionColliderEnabled(false);
}

void Unit::CreateActiveUnit() {
    const std::string name = GetActiveUnitResourceName();
    // An empty name means that the unit has no counterpart, which is no error. A name without a
    // prefab is logged, and the unit then stays active without one.
    if (name.empty()) return;
    const Ref<ActiveUnit> prefab = GameController::Instance()->ActiveUnitPrefabCache->GetActiveUnit(name);
    if (!prefab) {
        Log::Error("Cannot load active unit \"{0}\"", name);
        return;
    }

    const Ref<ActiveUnit> counterpart = Instantiate(*prefab, GetObject(), [](ActiveUnit& copy) {
        copy.GetObject().SetLocalPosition({});
        copy.GetObject().SetLocalRotation({});
    });
    // The link to this unit comes before Init and before SetUpRigidbody, which reads the class
    // through activeUnit.
    counterpart->SetUnit(this);
    counterpart->Init();
    if (const auto moon = counterpart->GetComponent<ActiveUnitMoon>(); moon && GetUnitType() == UnitType::Planet)
        moon->Init();
    if (counterpart->activeUnitClass->RigidBodyCreate) SetUpRigidbody();
    if (const auto link = counterpart->GetComponent<ActiveUnitComponents>()) link->SetUnitComponents(components);
}

void Unit::SetUpRigidbody() {
    const ActiveUnitClass& form = *activeUnit->activeUnitClass;
    CreateRigidbodyIfNull();
    rBody->Mass = Mass;
    rBody->Drag = unitClass->Drag;
    rBody->AngularDrag = form.RigidBodyAngularDrag;
    // Carries on the motion the components remember, so that a ship does not stop dead on becoming
    // active. OnMoved clears that memory after a jump.
    if (components && !Approximately(components->GetLastKnownVelocity(), Vector3()))
        rBody->SetVelocity(components->GetLastKnownVelocity());
    if (!form.RigidBodyApplyConstraints) return;
    // Assigned, not added, so earlier constraints are dropped; the Y freeze is then added to it.
    rBody->Constraints = BodyConstraints::FreezeRotation;
    if (form.RigidBodyFreezeY) rBody->Constraints |= BodyConstraints::FreezePositionY;
}

void Unit::DestroyActiveUnit() {
    if (activeUnit) activeUnit->SafeDestroy();
    activeUnit = {};
}

std::string Unit::GetActiveUnitResourceName() const { return unitClass->GetActiveUnitClassName(); }

bool Unit::IsNearCamera(float distance) const {
    // Without a counterpart the answer is no at whatever distance, which also silences the sounds
    // and remarks that ask this.
    return activeUnit && activeUnit->GetLastDistanceFromCamera() < distance;
}

void Unit::SetRBody() { rBody = GetComponent<Rigidbody>(); }

void Unit::CreateRigidbodyIfNull() {
    if (!rBody) rBody = GetObject().GetOrAddComponent<Rigidbody>();
}

void Unit::ResetMass() {
    // A projectile's body keeps the mass it has.
    if (rBody && GetUnitType() != UnitType::Projectile) rBody->Mass = Mass;
}

// Reads the body and not the Mass field, so a unit without a body weighs 0 here.
float Unit::GetMass() const { return rBody ? rBody->Mass : 0; }

Vector3 Unit::GetVelocity() const { return rBody ? rBody->GetVelocity() : Vector3(); }

float Unit::GetCurrentSpeed() const { return IsStatic() ? 0 : Length(GetVelocity()); }

void Unit::SetCollisionColliderEnabled(bool enabled) {
    // Disabling turns the collider into a trigger: it still reports overlaps but no longer pushes
    // anything.
    if (CollisionCollider) CollisionCollider->SetTrigger(!enabled);
}

bool Unit::GetCollisionColliderEnabled() const { return CollisionCollider && !CollisionCollider->IsTrigger(); }

void Unit::UpdateRigidBodyOnDeath() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (!body) return;
    const GameSettings& settings = GameSettings::Current();
    // Replaces the flags, so a frozen rotation is released and the wreck can spin while staying at
    // its height.
    body->Constraints = BodyConstraints::FreezePositionY;
    body->AngularDrag = settings.UnitDefaultAngularDrag;
    const float spin = Random::Range(settings.UnitDesctructionMinTorqueMultiplier, 1.f);
    // Scaled by mass so that heavy and light wrecks turn alike: a spin of 0.5, a mass of 200 and a
    // multiplier of 3 give an impulse of 300.
    body->AddTorque(Axis::Up * (spin * body->Mass * settings.UnitDesctructionTorqueMultiplier), ForceMode::Impulse);
}

void Unit::RemoveForcesAndControlInputs() {
    if (components) components->SetEngineThrottle(0);
    if (activeUnit && activeUnit->GetActiveUnitShip()) activeUnit->GetActiveUnitShip()->RemoveForces();
    if (!rBody) return;
    rBody->SetVelocity({});
    rBody->SetAngularVelocity({});
}

void Unit::OnCollision(const Collision& collision) {
    // A hit during the death animation brings on the final explosion at once, with no remark or
    // damage.
    if (activeUnit && activeUnit->IsDeathAnimationPlaying()) {
        activeUnit->DestructionAnimGameObject->CreateFinalExplosion();
        return;
    }
    TryRaiseNpcCrashDialogEvent(collision);
    if (GameSettings::Current().CollisionDamageEnabled) ApplyCollisionDamage(collision);
}

void Unit::TryRaiseNpcCrashDialogEvent(const Collision& collision) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(*this);
    // The remark belongs to this unit's pilot, who must be an NPC with a faction, uncloaked and
    // near the camera.
    if (!pilot || pilot->IsLocalPlayer() || !pilot->GetFaction() || IsFullyCloaked() || !IsNearCamera(CrashRemarkRange))
        return;

    const Ref<Unit> other = collision.Other ? collision.Other->GetComponent<Unit>() : nullptr;
    const Ref<Person> otherPilot = other ? UnitExtensions::GetPilot(*other) : nullptr;
    if (!otherPilot || !otherPilot->GetFaction() || pilot->GetFaction()->IsHostileTo(*other)) return;
    if (!IsCrashWorthARemark(*this, *other, collision)) return;

    const EngineDialogEvents& events = *engine->DialogEvents;
    const float delay = Random::Range(0.2f, 0.5f);
    // Within one faction a remark is made only to a superior; hitting an equal or a junior passes
    // in silence.
    if (pilot->GetFaction() != otherPilot->GetFaction())
        pilot->RaiseDialogEventRandomly(events.CrashedIntoNpcShip, delay);
    else if (otherPilot->OutRanks(*pilot))
        pilot->RaiseDialogEventRandomly(events.NpcCrashedIntoSuperior, delay,
                                        {{DialogRequestArgument::TargetPilotTitle, otherPilot->GetTitle()}});
}

void Unit::ApplyCollisionDamage(const Collision& collision) {
    // Force here is the relative speed, whereas the remark is judged by the impulse.
    const float forceOfImpact = Length(collision.RelativeVelocity);
    LogWrapper::Trace("{0}: Collided with a force of {1}", *this, forceOfImpact);
    if (components) components->NotifyCollisionDamage(forceOfImpact);
}

bool Unit::IsCollisionDamageApplied(const Unit& otherUnit, float forceOfImpact) const {
    const GameSettings& settings = GameSettings::Current();
    // A force equal to the threshold does no damage. Above it, two units of AI factions are spared
    // unless the setting allows it, while a factionless other unit or a player's unit on either
    // side always counts.
    return forceOfImpact > settings.UnitCollisionDamageForceThreshold &&
           (!otherUnit.faction || IsOwnedByPlayer() || otherUnit.IsOwnedByPlayer() ||
            settings.AICollisionDamageEnabled);
}

Ref<AudioSource> Unit::GetHullHitAudio() const {
    const Ref<AudioSource> own = activeUnit ? activeUnit->activeUnitClass->HullHitAudioSource : nullptr;
    return own ? own : engine->DefaultHullHitAudioSource;
}

void Unit::PlayWormholeAudio(Ref<AudioSource> sound) const {
    // EnterWormhole calls this before and after the change of sector, so the active flag refers to
    // the old sector at entry and to the new one at exit.
    if (sound && isActiveInEngine && IsNearCamera(UnitSoundRange) && !IsPlayerCurrentUnit())
        engine->PlayPooledAudioSource(*sound, GetObject().GetPosition());
}

void Unit::PlayerWormholeEntryAudio() const { PlayWormholeAudio(engine->JumpGateEnterAudioSourcePrefab); }

void Unit::PlayerWormholeExitAudio() const { PlayWormholeAudio(engine->JumpGateExitAudioSourcePrefab); }

void Unit::TryPlayCargoDoorAudio() const {
    const Ref<Unit> root = GetRootUnit();
    if (IsInActiveSector() && root->IsNearCamera(UnitSoundRange))
        engine->PlayCollectCargoAudio(root->GetObject().GetPosition());
}

void Unit::PlayEjectCargoAudioSource() const {
    if (const Ref<AudioSource> sound = engine->EjectCargoAudioSourcePrefab)
        engine->PlayPooledAudioSource(*sound, GetObject().GetPosition());
}
