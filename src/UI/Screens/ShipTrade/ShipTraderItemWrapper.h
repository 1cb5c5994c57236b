#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Ref.h"

class Faction;
class UnitClass;
struct CustomUnitVariant;
struct UnitShipTraderItem;

// One ship on offer at a dealer: a class from the dealer's list, or one of the player's saved designs. The dealer
// list hands the same object to the purchase screen, which may attach a design to it.
class ShipTraderItemWrapper {
public:
    std::shared_ptr<CustomUnitVariant> customUnitVariant;
    std::shared_ptr<UnitShipTraderItem> ShipTraderItem;  // the dealer's own item, if it came from one
    float SellMultiplier = 1;                            // kept from the dealer's item; no price uses it
    Ref<::UnitClass> UnitClass;

    static std::shared_ptr<ShipTraderItemWrapper> FromShipTraderItem(const UnitShipTraderItem& item);
    static std::shared_ptr<ShipTraderItemWrapper> FromCustomVariant(const CustomUnitVariant& variant);

    int GetCost(Ref<Faction> seller, Ref<Faction> buyer) const;
    std::string GetClassAndSeriesName() const;
    std::string GetDescription() const;
};
