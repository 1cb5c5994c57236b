/*
 * Turns an equipment definition into a live component and into a price. CreateComponent leaves the
 * choice of component to the AddComponentTo override and then links the result back to its class.
 * A price runs from BaseCost or CalculateCost through ComponentTradeHelper, which scales and
 * rounds it.
 */
#include "Engine/UnitComponents/ComponentClass.h"

#include "Engine/Factions/Faction.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/ComponentType.h"

DESCRIBE(ComponentClass) {
    schema.Fields(FIELD(UniqueId), FIELD(Name), FIELD(Description), FIELD(ShortIconName), FIELD(IconSpriteNameOverride),
                  FIELD(Manufacturer), REQUIRED(componentBayType), REQUIRED(componentType), FIELD(MinHullType),
                  FIELD(MaxHullType), FIELD(AllowBuy), FIELD(BaseCost), FIELD(RepairCostFactor), FIELD(MaxHealthPoints),
                  FIELD(RechargePriority), FIELD(EnergyChargeRate), FIELD(IgnoreFiringArc));
}

Ref<ComponentBase> ComponentClass::CreateComponent(SceneObject& target) {
    const Ref<ComponentBase> component = AddComponentTo(target);
    // The link is made only after AddComponentTo returns, so code that runs during the adding
    // cannot read componentClass yet. The base AddComponentTo gives null, which is passed on.
    if (component) component->componentClass = this;
    return component;
}

Ref<ComponentBase> ComponentClass::AddComponentTo(SceneObject&) const { return {}; }

std::string ComponentClass::GetFriendlyName() const { return Name; }

std::string ComponentClass::GetIconSpriteName() const {
    return IconSpriteNameOverride.empty() ? GetObject().GetName() : IconSpriteNameOverride;
}

bool ComponentClass::CanChangeUserPowered() const { return componentType->CanSetUserPower; }

int ComponentClass::CalculateCost() const { return 1000; }

// Zero counts as a fixed price; only a negative BaseCost calls the formula.
int ComponentClass::GetRawActualCost() const { return BaseCost >= 0 ? BaseCost : CalculateCost(); }

int ComponentClass::GetActualCost() const { return ComponentTradeHelper::AdjustComponentPrice(GetRawActualCost()); }

int ComponentClass::GetActualCost(const EngineEconomySettings& settings) const {
    return ComponentTradeHelper::AdjustComponentPrice(GetRawActualCost(), settings);
}

int ComponentClass::RoundUpCost(float cost) {
    // A cost of 26 gives 25 * 2 = 50. The product is formed in 64 bits so that it cannot overflow
    // before it is saturated.
    return SaturateToInt(int64_t{CostRounding} * CeilToInt(cost / CostRounding));
}
