/*
 * Prices an engine and works out its top speeds and energy use. The speed methods differ in where
 * drag and mass come from, and all end in the same force over drag over mass formula.
 */
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Physics/Rigidbody.h"

DESCRIBE(UnitEngineClass) { schema.Fields(FIELD(EnginePower)); }

std::string UnitEngineClass::GetFriendlyName() const { return Format("{0} Engine {1:0.0}", MinHullType, EnginePower); }

int UnitEngineClass::CalculateCost() const {
    constexpr float costPower = 3.3f;
    constexpr float costPowerMinRef = 5;
    constexpr float costPricePerUnitOfPower = 1200;
    constexpr float costMin = 750;
    constexpr int64_t costPerHullRating = 400;
    const float excess = 0.5f * EnginePower - costPowerMinRef;
    const int powerCost = RoundUpCost(std::pow(excess, costPower) + costMin + costPricePerUnitOfPower * excess);
    // Power 30 gives an excess of 10 and 10^3.3 + 750 + 12,000, about 14,745 before rounding. The
    // 64-bit factor keeps the hull surcharge from overflowing before the sum is saturated.
    return SaturateToInt(powerCost + costPerHullRating * ValueOf(MinHullType));
}

float UnitEngineClass::CalculateMaxSpeed(Ref<Rigidbody> body) const {
    return body ? CalculateMaxSpeed(body->Drag, body->Mass) : 0;
}

float UnitEngineClass::GetCurrentMaxSpeed(const Unit& unit) const {
    // Uses the unit's present mass, whereas GetDefaultMaxSpeed takes that of the prefab.
    return CalculateMaxSpeed(unit.GetUnitClass()->Drag, unit.Mass);
}

float UnitEngineClass::GetDefaultMaxSpeed(const UnitClass& unitClass) const {
    return CalculateMaxSpeed(unitClass.Drag, unitClass.UnitPrefab->Mass);
}

float UnitEngineClass::GetMaxEnergyUsage(const GameSettings& settings) const {
    return EnginePower * settings.EnginePowerToEnergyUsage;
}

Ref<ComponentBase> UnitEngineClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<UnitEngineComponent>();
}
