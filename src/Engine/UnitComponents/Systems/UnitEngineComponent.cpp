/*
 * Converts throttle and capacitor charge into a push on the unit's body. ApplyForce obtains the
 * impulse of the frame through CalculateRelativeForceAndReduceCapacitor, which relies on
 * CalculateEnergy for the figures and draws the energy. Damage lowers both the available power and
 * the share of energy that becomes thrust.
 */
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Physics/Rigidbody.h"

DESCRIBE(UnitEngineComponent) {}

Ref<UnitEngineClass> UnitEngineComponent::GetEngineClass() const { return GetClassAs<UnitEngineClass>(); }

UnitEngineComponent::Burn UnitEngineComponent::CalculateEnergy(float deltaTime) const {
    const GameSettings& settings = GameSettings::Current();
    const float fullUsage = GetEngineClass()->GetMaxEnergyUsage(settings);
    // Also keeps the division by fullUsage below from meeting a zero.
    if (GetEngineThrottle() <= 0 || fullUsage <= 0) return {};

    const float used = std::min(GetEngineThrottle() * fullUsage * deltaTime, GetUnitComponents()->GetCapacitorCharge());
    const float efficiency = GetEfficiency(settings.componentDamageEffectSettings->DamagedEngineWastedEnergyEffect);
    // Dividing by fullUsage turns energy into seconds at full throttle. Power 100, full usage 10
    // per second, throttle 0.5 and a step of 0.2 seconds use 1 energy and give an impulse of 10
    // without damage. If only 0.5 energy is left, the impulse drops to 5.
    return {.EnergyApplied = GetPowerConsideringDamage() * used / fullUsage * efficiency, .EnergyUsed = used};
}

float UnitEngineComponent::CalculateRelativeForceAndReduceCapacitor(bool reduceChargeEnergy, float deltaTime) {
    const Burn burn = CalculateEnergy(deltaTime);
    // Without the draw, the call is a mere forecast of the step.
    if (reduceChargeEnergy) DrawEnergy(burn.EnergyUsed);
    return burn.EnergyApplied;
}

void UnitEngineComponent::ApplyForce() {
    const float impulse = CalculateRelativeForceAndReduceCapacitor(true, Time::Delta());
    const Ref<Rigidbody> body = GetUnit()->GetRBody();
    // The step length is already part of the value, hence an impulse and not a continuous force.
    if (impulse != 0 && body) body->AddRelativeForce(Axis::Forward * impulse, ForceMode::Impulse);
}

float UnitEngineComponent::GetCurrentMaxSpeedConsideringDamage(const Unit& unit) const {
    return UnitEngineClass::CalculateMaxSpeed(GetPowerConsideringDamage(), unit.GetUnitClass()->Drag, unit.Mass);
}

float UnitEngineComponent::GetPowerConsideringDamage() const {
    return GetEngineClass()->EnginePower *
           GetEfficiency(GameSettings::Current().componentDamageEffectSettings->DamagedEngineMaxPowerDrawEffect);
}

void UnitEngineComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    holder.EngineComponent = this;
    holder.NoteSignatureChanged();
    // A newly fitted engine starts idle, whatever throttle it had before.
    SetEngineThrottle(0);
    holder.UpdateMaxSpeed();
}

void UnitEngineComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    holder.EngineComponent = nullptr;
    holder.NoteSignatureChanged();
    holder.UpdateMaxSpeed();
}
