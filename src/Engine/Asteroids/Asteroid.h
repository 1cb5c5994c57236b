#pragma once

#include "Platform/Scene/Component.h"

class AsteroidClass;
class Cargo;
class CargoClass;
class Rigidbody;
class Unit;

// A rock with ore in it. Mining hits break pieces off until the ore runs out and the rock dies.
class Asteroid : public Component {
    COMPONENT(Asteroid, Component)

public:
    // How a piece comes away. The defaults leave it lying quietly, and for good.
    struct YieldOptions {
        std::optional<Vector3> RelativePointOfImpact = {};
        Ref<Unit> DamageSource = {};  // its faction owns the piece
        bool ApplyForces = false;
        bool ApplyEffects = false;
        bool SetExpiryTime = false;
        float SpawnForceMultiplier = 1;
    };

    Ref<AsteroidClass> asteroidClass;
    int RemainingYield = -1;  // negative until drawn

    void Init(Unit& owner);
    Ref<Unit> GetUnit() const { return unit; }
    std::string GetFriendlyName() const;

    bool RegisterDamage(float damage) const;  // whether a mining hit this strong yields
    void RegisterDamageWithYield(float damage, Vector3 absolutePointOfImpact, Ref<Unit> damageSource);
    Ref<Cargo> YieldCargo(const YieldOptions& options);  // takes nothing from RemainingYield
    void DecreaseYieldAndDestroyIfDepleted(const CargoClass& ore, int quantityMined);
    Ref<CargoClass> GetRandomCargoYieldType() const;
    int GetRandomYieldQuantity() const;

private:
    Ref<CargoClass> ChooseOreToBreakOff() const;  // none, with a warning, if no piece can be made
    Vector3 GetRandomYieldPoint() const;
    Ref<Cargo> CreateCargo(CargoClass& ore, bool expires) const;
    void PlaceCargo(Unit& piece, Vector3 point, const YieldOptions& options) const;
    static void ApplyCargoForces(Vector3 relativePointOfImpact, Rigidbody& body, float spawnForceMultiplier);
    void CreateYieldExplosion(Vector3 absolutePointOfImpact) const;

    Ref<Unit> unit;
};
