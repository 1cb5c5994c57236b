#pragma once

#include "Platform/Scene/Ref.h"

class ComponentBase;
class ComponentClass;
class EngineEconomySettings;
class Faction;

// Equipment prices in credits. Without both factions a trade price is the list price, with no markup.
namespace ComponentTradeHelper {

// Turns a raw cost into a list price.
int AdjustComponentPrice(int price);
int AdjustComponentPrice(int price, const EngineEconomySettings& settings);

// What the seller asks for new equipment.
int GetComponentClassSaleCost(const ComponentClass& componentClass, Ref<Faction> sellerFaction,
                              Ref<Faction> buyerFaction);
// What the buyer offers for new equipment.
int GetComponentClassBuyCost(const ComponentClass& componentClass, Ref<Faction> sellerFaction,
                             Ref<Faction> buyerFaction);
// What the buyer offers for installed equipment in its present condition.
int GetComponentBuyCost(const ComponentBase& component, Ref<Faction> sellerFaction, Ref<Faction> buyerFaction);

}  // namespace ComponentTradeHelper
