#pragma once

#include "Platform/Scene/Component.h"

class CustomUnitVariant;
class UnitClass;

// A ship on sale.
struct UnitShipTraderItem {
    RECORD(UnitShipTraderItem);

    Ref<UnitClass> unitClass;
    float SellMultiplier = 1;
    std::shared_ptr<CustomUnitVariant> customUnitVariant;  // a design of the player's, in place of the plain class
};

// A list of ships shared by every yard of a kind.
class UnitShipTraderProfile : public Component {
    COMPONENT(UnitShipTraderProfile, Component)

public:
    std::vector<UnitShipTraderItem> ShipTradeItems;
};

// The ship market of a yard: its profile's offers, or without a profile its own.
class UnitShipTrader : public Component {
    COMPONENT(UnitShipTrader, Component)

public:
    Ref<UnitShipTraderProfile> Profile;
    std::vector<UnitShipTraderItem> ShipTradeItems;

    const std::vector<UnitShipTraderItem>& GetShipItems() const;
    bool Sells(Ref<UnitClass> unitClass) const;
    void TrimDuplicates();  // of its own list
};
