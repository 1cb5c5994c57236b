#include "Engine/ActiveUnits/ActiveUnitShip.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Platform/Physics/Rigidbody.h"

namespace {
constexpr float TurnTolerance = 0.001f;
constexpr float SlowestAppliedTurn = 0.01f;
}  // namespace

DESCRIBE(ActiveUnitShip) {}

void ActiveUnitShip::Init() {
    activeUnit = GetComponent<ActiveUnit>();
    unit = activeUnit->GetUnit();
}

void ActiveUnitShip::RemoveForces() {
    currentTurn = 0;
    desiredTurn = 0;
    if (unit) UnitExtensions::ClearZAndXRotation(*unit);
}

void ActiveUnitShip::OnUpdate() {
    if (!unit || !unit->GetSector() || unit->IsDestroyed() || unit->GetUnitType() != UnitType::Ship) return;
    MoveTowardsDesiredTurn();
    UpdateHullFriction();
    ApplyThrust();
}

// The player's own ship slides along a hull it is pushed into. A pilot of ours takes its throttle off while its nose is
// pressed against a hull and steers along it; the player holds the throttle open, and pushed into a station within 14
// degrees of square, a ship was held there by friction at full thrust for good, reading 1 m/s.
void ActiveUnitShip::UpdateHullFriction() {
    if (const Ref<Rigidbody> body = unit->GetRBody())
        body->Friction = unit->IsPlayerCurrentUnit() ? 0 : Rigidbody::DefaultFriction;
}

void ActiveUnitShip::MoveTowardsDesiredTurn() {
    const UnitClass& unitClass = *unit->GetUnitClass();
    const float target = desiredTurn * unitClass.turnRate;
    if (std::abs(target - currentTurn) > TurnTolerance) {
        currentTurn = MoveTowards(currentTurn, target, unitClass.TurnAcceleration * Time::Delta());
    }
}

void ActiveUnitShip::ApplyThrust() {
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder || !holder->EngineComponent || !holder->EngineComponent->IsPoweredAndEnergySupplied()) return;
    if (unit->IsActiveInEngine() && unit->GetRBody()) holder->EngineComponent->ApplyForce();
}

void ActiveUnitShip::OnPhysicsStep() {
    if (!unit || unit->IsDestroyed() || std::abs(currentTurn) <= SlowestAppliedTurn) return;
    SceneObject& hull = unit->GetObject();
    const Vector3 angles = hull.GetLocalEulerAngles();
    hull.SetLocalEulerAngles({0, angles.y + currentTurn * Time::Delta(), CalculateRoll(angles.z)});
}

float ActiveUnitShip::CalculateRoll(float currentRoll) const {
    const GameSettings& settings = GameSettings::Current();
    const float distance = activeUnit->GetLastDistanceFromCamera();
    if (!settings.UnitRollEnabled || distance <= 0 || distance >= settings.performanceSettings->UnitRollMaxDistance)
        return 0;
    const float target =
        Clamp(-currentTurn / settings.ActiveUnitMaxRollTurnValue, -1, 1) * settings.ActiveUnitMaxRollAngle;
    return Lerp(Geometry::WrapDegreesForBearing(currentRoll), target, Time::Delta() * settings.ActiveUnitRollLerp);
}
