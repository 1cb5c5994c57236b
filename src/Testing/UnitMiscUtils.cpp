/*
 * Alters a unit in place: one function cripples its systems, the other rescales its mass.
 */
#include "Testing/UnitMiscUtils.h"

#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Testing/UnitMassUtils.h"

void UnitMiscUtils::ParalyseUnit(Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder) return;
    // Leaves a trace of health rather than none.
    if (holder->EngineComponent) holder->EngineComponent->SetHealthPoints(0.01f);
    if (holder->PowerGenerator) holder->PowerGenerator->SetHealthPoints(0.01f);
    if (holder->Capacitor) holder->Capacitor->SetCharge(0);
}

void UnitMassUtils::ChangeUnitMassWithMultiplier(Unit& unit, float multiplier) {
    const float mass = unit.Mass * multiplier;
    // A mass of 600 doubled gives 1200 and is cut to 1000. The multiplier acts on the current
    // mass, so repeated calls compound.
    unit.Mass = mass < MinMass ? MinMass : std::min(mass, MaxMass);
    // The physics body holds its own mass and must follow.
    if (const Ref<Rigidbody> body = unit.GetRBody()) body->Mass = unit.Mass;
}
