/*
 * Turns a laser shot into a grip that draws its target in. Once the beam lands, OnLaserHitTarget
 * records the hold, and from then on the physics steps either move a cargo container along the
 * beam or push another unit toward the ship. The field tractorCargo picks between the two. Leaving
 * the Firing state gives up cargo but keeps a tow, whose beam RestoreTractorBeam can show again.
 */
#include "Engine/UnitComponents/Turrets/ActiveTractorTurret.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/TractorBeamSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/ActiveLaserTurret.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Resting.h"
#include "Utils/LogWrapper.h"

namespace {

const TractorBeamSettings& GetTractorSettings() { return *GameSettings::Current().tractorBeamSettings; }

}  // namespace

DESCRIBE(ActiveTractorTurret) {}

Ref<TractorTurretComponent> ActiveTractorTurret::GetTractorTurret() const {
    return GetTurretComponent().As<TractorTurretComponent>();
}

bool ActiveTractorTurret::IsRetracting() const {
    return tractorCargo && GetLaserState() == ActiveLaserState::HitTarget;
}

bool ActiveTractorTurret::IsPullingUnit() const { return GetTractorTurret()->IsPullingUnit(); }

bool ActiveTractorTurret::CanFireAt(const Unit& target, bool ignoreFiringArc) const {
    // A target that this turret already holds still passes; only another holder rules it out.
    const bool isHeldByAnother = target.GetTractorer() && target.GetTractorer() != GetTurretComponent();
    return !isHeldByAnother && ActiveLaserTurret::CanFireAt(target, ignoreFiringArc);
}

float ActiveTractorTurret::GetBreakDistance() const {
    // With a range of 50 and a break setting of 80 the beam holds to 80, and with a range of 120
    // it holds to 120, so a target still within firing range is not dropped for its distance.
    return std::max(GetTurretClass()->MaxFiringRange, GetTractorSettings().TractorBreakDistance);
}

void ActiveTractorTurret::RestoreTractorBeam() {
    if (!IsPullingUnit()) return;
    const Ref<Unit> target = GetTractorTurret()->GetTractorTarget();
    SetLastFireTarget(target);
    SetFireState(TurretFireState::Firing);
    if (!IsFiring()) return;  // what it held is in another sector

    // Set directly and not through OnLaserHitTarget, which lets go of a target that already has a
    // tractorer. With tractorCargo left empty, the physics step tows.
    SetLaserState(ActiveLaserState::HitTarget);
    AttachBeam({});

    // Bring the tow well inside the distance at which the hold would break at once.
    const float limit = GetBreakDistance() * 0.8f;
    const Vector3 origin = GetObject().GetPosition();
    const Vector3 toTarget = target->GetObject().GetPosition() - origin;
    // For a break distance of 100 the limit is 80: a target 130 away is put 80 away on the same
    // bearing, at height 0.
    if (Length(toTarget) > limit) target->GetObject().SetPosition(WithY(origin + Normalized(toTarget) * limit, 0));
}

void ActiveTractorTurret::NotifyJointBroken(float breakForce) {
    LogWrapper::Trace("{0}: Spring joint broken. Force: {1}", *this, breakForce);
    // A break reported when the beam no longer holds anything changes nothing.
    if (GetLaserState() == ActiveLaserState::HitTarget) SetLaserState(ActiveLaserState::FadeOut);
}

void ActiveTractorTurret::UpdateShot() {
    ActiveLaserTurret::UpdateShot();
    if (GetLaserState() == ActiveLaserState::NotActive) return;
    const Ref<Unit> target = GetLastFireTarget();
    if (!target || !target->IsTargettable({}) || lastDistToTarget > GetBreakDistance()) CancelFiring();
}

void ActiveTractorTurret::ApplyEnergyCostPerSecond(float elapsedTime) {
    // Reeling in cargo costs no energy by the second.
    const Ref<Unit> target = GetLastFireTarget();
    if (target && target->GetUnitType() != UnitType::Cargo) ActiveLaserTurret::ApplyEnergyCostPerSecond(elapsedTime);
}

void ActiveTractorTurret::OnFireStateChanged(TurretFireState oldFireState) {
    if (oldFireState == TurretFireState::Firing) {
        // Takes back the mass that Tow added to the ship's body.
        if (GetUnit()) GetUnit()->ResetMass();
        // A tow outlasts its beam. Cargo does not, or nobody could ever take hold of it again.
        if (std::exchange(tractorCargo, {})) GetTractorTurret()->StopPullingUnit();
    }
    ActiveLaserTurret::OnFireStateChanged(oldFireState);
}

Quaternion ActiveTractorTurret::GenerateInaccuracy() const { return {}; }

std::optional<ActiveLaserTurret::BeamHit> ActiveTractorTurret::DetectTargetUnitCollision(
    const Unit& target, const Vector3& vectorToTarget) const {
    constexpr float gripShareOfRadius = 0.4f;
    const float distance = Length(vectorToTarget);
    // The beam has to reach inside the target: at a distance of 50 and a radius of 10 it must grow
    // past 46. Distance still reports the full 50, while Point lies at the grip.
    const float gripDistance = distance - gripShareOfRadius * target.Radius;
    if (GetLaserLength() <= gripDistance) return std::nullopt;
    return BeamHit{distance, GetObject().GetPosition() + Normalized(vectorToTarget) * gripDistance};
}

void ActiveTractorTurret::OnLaserHitTarget() {
    const Ref<Unit> target = GetLastFireTarget();
    // Another beam may have taken hold while this one was still growing.
    if (target->GetTractorer()) {
        SetLaserState(ActiveLaserState::NotActive);
        return;
    }
    // Both parts of the hold are stored before the state changes, because HitTarget is what lets
    // the physics step pull.
    tractorCargo = target->CargoComponent;
    GetTractorTurret()->SetTractorTarget(target);
    SetLaserState(ActiveLaserState::HitTarget);
}

void ActiveTractorTurret::OnLaserStateChanged(ActiveLaserState oldState) {
    ActiveLaserTurret::OnLaserStateChanged(oldState);
    // A grip has no fade, so FadeOut gives way to NotActive at once, and the check below then
    // leaves the physics step alone.
    if (GetLaserState() == ActiveLaserState::FadeOut) SetLaserState(ActiveLaserState::NotActive);
    if (GetLaserState() == ActiveLaserState::HitTarget) Resting::Set(*this, ComponentKind::PhysicsStep, false);
}

// Only a beam on its target pulls: until one is, the physics steps pass over the turret without touching it.
void ActiveTractorTurret::OnPhysicsStep() {
    if (GetLaserState() != ActiveLaserState::HitTarget) return Resting::Set(*this, ComponentKind::PhysicsStep, true);
    // SetTractorTarget is called for cargo too, so cargo has to be tested first.
    if (tractorCargo)
        ReelInCargo();
    else if (IsPullingUnit())
        Tow(*GetTractorTurret()->GetTractorTarget());
}

void ActiveTractorTurret::ReelInCargo() {
    constexpr float arrivalDistance = 1;
    Unit& container = *tractorCargo->GetUnit();
    const Vector3 origin = GetObject().GetPosition();
    const Vector3 toCargo = container.GetObject().GetPosition() - origin;
    // From 10 away, a speed of 20 and a step of 0.02 bring the container to 9.6. A step longer
    // than the way left gives a negative length, which also counts as arrival, so the container
    // never passes the turret.
    const float length = Length(toCargo) - GetTractorSettings().TractorBeamRetractSpeed * Time::Delta();
    if (length < arrivalDistance) {
        OnCargoTractored();
        return;
    }
    container.GetObject().SetPosition(origin + Normalized(toCargo) * length);
    if (container.GetRBody() && GetUnit()->GetRBody()) container.GetRBody()->SetVelocity(GetUnit()->GetVelocity());
}

void ActiveTractorTurret::OnCargoTractored() {
    // The cargo is handed over first, because CancelFiring empties tractorCargo through
    // OnFireStateChanged.
    GetTractorTurret()->TractorInCargo(*tractorCargo);
    CancelFiring();
}

void ActiveTractorTurret::Tow(Unit& target) {
    const Ref<UnitEngineComponent> engine = GetUnitComponents()->EngineComponent;
    if (!target.GetActiveUnit() || !target.GetRBody() || !engine) return;

    const TractorBeamSettings& settings = GetTractorSettings();
    const Vector3 toTurret = GetObject().GetPosition() - target.GetObject().GetPosition();
    // The pull grows with distance: between limits of 10 and 30, a target 20 away gives 0.5. At
    // the near limit the beam hangs slack and the engine is not asked for force.
    const float tension =
        InverseLerp(settings.TractorMinForceApplyDist, settings.TractorMaxForceApplyDist, Length(toTurret));
    if (tension <= 0) return;

    // Worked out from the unit's own mass on each step, so the load does not pile up: 100 plus
    // half of 60 makes 130.
    if (const Ref<Rigidbody> body = GetUnit()->GetRBody()) body->Mass = GetUnit()->Mass + tension * target.Mass;
    const float impulse = engine->CalculateRelativeForceAndReduceCapacitor(false, Time::Delta());
    target.GetRBody()->AddForce(Normalized(toTurret) * (tension * impulse), ForceMode::Impulse);
}
