#pragma once

#include "Common/RequestLine.h"
#include "Engine/UnitComponents/ComponentClass.h"

class CargoClass;
class ComponentBay;
class EngineKVO;
class Faction;
class Unit;
class UnitComponentHolder;

// An installed piece of equipment. It lives on its own object below its bay, belongs to the bay's unit, and takes
// damage and energy.
class alignas(64) ComponentBase : public Component {
    COMPONENT(ComponentBase, Component)

public:
    static constexpr float MaxEnergySupply = 3;

    void Init(Ref<ComponentBay> newBay);
    Ref<ComponentClass> GetComponentClass() const { return componentClass; }
    // T must be the kind of class that creates this kind of component.
    template <class T>
    Ref<T> GetClassAs() const {
        // Copied from the class's Ref rather than made from its address, which would read the class's own line of
        // bookkeeping, a line apart from the fields that the caller goes on to read.
        Ref<T> typed;
        static_cast<AnyRef&>(typed) = componentClass;
        return typed;
    }
    Ref<ComponentBay> GetBay() const { return bay; }
    void SetBay(Ref<ComponentBay> newBay);
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    void SetUnitComponents(Ref<UnitComponentHolder> holder);
    Ref<Unit> GetUnit() const;
    Ref<EngineKVO> GetEngine() const;
    Ref<Faction> GetFaction() const;

    // Presence in the active sector
    void OnUnitActive();
    void OnUnitInactive();
    Ref<SceneObject> GetActiveGameObject() const { return activeGameObject; }

    // Health
    float GetHealthPoints() const { return healthPoints; }
    void SetHealthPoints(float value);
    float GetHealthNormalized() const;
    void SetHealthNormalized(float value);
    float GetNormalizedDamage() const { return 1 - GetHealthNormalized(); }
    // The share of its output that is left, for a component that loses `maxEffect` of it when wrecked.
    float GetEfficiency(float maxEffect) const { return 1 - GetNormalizedDamage() * maxEffect; }
    bool IsDamaged() const;
    void RestoreHealth();
    void ApplyDamage(float hullDamage);

    // Energy
    bool IsUserPowered() const { return userPowered; }
    // Asks for what a holder's recharge pass reads of the component, without waiting for it.
    void RequestRechargeState() const {
        RequestLine(this);
        RequestLine(&AutoChargeEnabled);
        RequestLine(&userPowered);
    }
    void SetUserPowered(bool value);
    bool CanChangeUserPowered() const;
    bool IsPoweredAndEnergySupplied() const;
    float GetEnergySupply() const { return energySupply; }
    void SetEnergySupply(float value);
    int GetRechargePriority() const;
    // Whether RequiresRecharge can ever be true: a class that overrides it says so here too.
    virtual bool CanRequireRecharge() const { return false; }
    virtual bool RequiresRecharge() const { return false; }
    virtual void RechargeTick(float /*elapsedTime*/) {}
    virtual void RechargeFull() {}
    virtual void RemoveCharge() {}

    // Worth, in credits
    int GetRepairCost() const;
    int CalculateMoneyValue() const;

    virtual void Tick(float /*elapsedTime*/) {}
    virtual bool CanUseCargoClass(const CargoClass&) const { return false; }
    virtual bool ShouldShowFiringArcSprite() const { return false; }

protected:
    void OnDestroyed() override;

    virtual void OnAttachedToUnit(UnitComponentHolder&) {}
    virtual void OnDetachedFromUnit(UnitComponentHolder&) {}
    virtual void EnterScene();
    virtual void LeaveScene();
    virtual Ref<SceneObject> CreateActiveGameObject() { return {}; }
    virtual void ProcessDamage(float /*actualDamage*/) {}
    virtual void OnUserPoweredChanged();

    // Tells the unit's recharge loop that it has work to do.
    void RequestRecharge() const;
    void DrawEnergy(float amount) const;

private:
    friend class ComponentClass;

    void AttachTo(UnitComponentHolder& holder);
    void DetachFrom(UnitComponentHolder& holder);

    // The object begins on a cache line, and what a tick reads of it (its class, its holder, its health, its energy
    // and its switches) begins the second, where the fields of its kind follow: a ship's capacitor, or its drive, is
    // then one line of memory to each tick outside the player's sector. The first line holds the object's own
    // bookkeeping, which only calls through its class read, and what no tick reads.
    bool hasActiveUnit = false;
    bool hasInit = false;
    Ref<ComponentBay> bay;
    Ref<ComponentClass> componentClass;
    Ref<UnitComponentHolder> unitComponents;
    Ref<SceneObject> activeGameObject;
    float healthPoints = 1;
    float energySupply = 1;
    bool userPowered = true;

public:
    bool AutoChargeEnabled = true;
};
