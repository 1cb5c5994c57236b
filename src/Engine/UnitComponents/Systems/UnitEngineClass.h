#pragma once

#include "Engine/UnitComponents/ComponentClass.h"

class GameSettings;
class Rigidbody;
class Unit;
class UnitClass;

// Defines a ship's engine. Its top speed is the one at which drag balances its force.
class UnitEngineClass : public ComponentClass {
    COMPONENT(UnitEngineClass, ComponentClass)

public:
    float EnginePower = 0;  // force at throttle 1

    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

    static float CalculateMaxSpeed(float enginePower, float drag, float mass) { return enginePower / drag / mass; }
    float CalculateMaxSpeed(float drag, float mass) const { return CalculateMaxSpeed(EnginePower, drag, mass); }
    float CalculateMaxSpeed(Ref<Rigidbody> body) const;
    float GetCurrentMaxSpeed(const Unit& unit) const;
    float GetDefaultMaxSpeed(const UnitClass& unitClass) const;
    float GetMaxEnergyUsage(const GameSettings& settings) const;  // per second at throttle 1

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
