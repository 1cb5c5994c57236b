#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class Unit;

// Turns, banks and pushes a ship in the active sector. Pilots ask for a turn, and the ship works up to it.
class ActiveUnitShip : public Component {
    COMPONENT(ActiveUnitShip, Component)

public:
    void Init();
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value) { unit = value; }

    float GetCurrentTurn() const { return currentTurn; }  // degrees a second
    void SetCurrentTurn(float value) { currentTurn = value; }
    float GetDesiredTurn() const { return desiredTurn; }  // -1..1 of the class's turn rate
    void SetDesiredTurn(float value) { desiredTurn = Clamp(value, -1, 1); }

    void RemoveForces();
    void OnUnitInactive() { RemoveForces(); }

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void MoveTowardsDesiredTurn();
    void UpdateHullFriction();
    void ApplyThrust();
    float CalculateRoll(float currentRoll) const;

    Ref<Unit> unit;
    Ref<ActiveUnit> activeUnit;
    float currentTurn = 0;
    float desiredTurn = 0;
};
