#pragma once

#include "Common/Units/ShipHullType.h"
#include "Platform/Scene/Component.h"

class ComponentBase;
class ComponentBayType;
class ComponentType;
class EngineEconomySettings;
class Faction;

// The definition of a piece of equipment: the bays it fits, what it costs and how much damage it takes.
class ComponentClass : public Component {
    COMPONENT(ComponentClass, Component)

public:
    static constexpr int CostRounding = 25;

    int UniqueId = 0;  // stored in saved games and ship variant files
    std::string Name;
    std::string Description;
    std::string ShortIconName;
    std::string IconSpriteNameOverride;
    Ref<Faction> Manufacturer;

    Ref<ComponentBayType> componentBayType;
    Ref<ComponentType> componentType;
    ShipHullType MinHullType = ShipHullType::Fighter;
    ShipHullType MaxHullType = ShipHullType::Station;

    bool AllowBuy = true;
    int BaseCost = 1000;  // negative: priced by CalculateCost
    float RepairCostFactor = 1;
    float MaxHealthPoints = 50;
    int RechargePriority = 0;    // rank inside its category
    float EnergyChargeRate = 0;  // energy per second
    bool IgnoreFiringArc = false;

    // Adds the kind of component that this class defines to the object.
    Ref<ComponentBase> CreateComponent(SceneObject& target);

    virtual std::string GetFriendlyName() const;
    virtual std::string GetIconSpriteName() const;
    virtual bool IsWeapon() const { return false; }
    virtual bool IsPointDefenceTurret() const { return false; }
    bool CanChangeUserPowered() const;

    virtual int CalculateCost() const;
    int GetRawActualCost() const;
    int GetActualCost() const;
    int GetActualCost(const EngineEconomySettings& settings) const;

protected:
    virtual Ref<ComponentBase> AddComponentTo(SceneObject& target) const;

    // Rounds the result of a price formula up to CostRounding; a formula with no real value gives 0.
    static int RoundUpCost(float cost);
};
