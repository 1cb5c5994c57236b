/*
 * Declares the orders for trading, selling cargo and carrying passengers as sets of options with
 * few decisions of their own. Each names its type and creates its own running form through
 * createActiveFleetOrder, which is defined apart from the other methods. The autonomous and manual
 * trade orders build on TradeOrder, so they share its buying minimums and stay repeatable.
 */
#pragma once

#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

// Orders that earn credits at stations: trading, selling and carrying passengers.

// Trades along a route that its running form is given.
class TradeOrder : public FleetOrder {
    COMPONENT(TradeOrder, FleetOrder)

public:
    float MinBuyCargoPercentage = 0;  // 0..1 of the fleet's capacity
    int MinBuyQuantity = 1;

    FleetOrderType GetOrderType() const override { return FleetOrderType::Trade; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Trade"; }
    // Not virtual, so the derived trade orders use the same rule: the fixed minimum or the share
    // of capacity, whichever is more.
    int GetMinBuyQuantity(const CargoClass& cargoClass, float fleetCargoCapacity) const;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

// Finds its own routes.
class AutonomousTradeOrder : public TradeOrder {
    COMPONENT(AutonomousTradeOrder, TradeOrder)

public:
    // Kept apart from the list below: ListsCargoType looks only at the list, so a caller has to
    // test this flag itself.
    bool TradeOnlySpecificCargoTypes = false;
    std::vector<Ref<CargoClass>> TradeSpecificCargoTypes;

    FleetOrderType GetOrderType() const override { return FleetOrderType::AutonomousTrade; }
    float GetAIDefaultMaxDuration() const override { return 0; }
    // ManualTradeOrder has no such override and keeps the answer it inherits.
    bool CanSpendCredits() const override { return true; }
    bool ListsCargoType(const CargoClass& cargoClass) const;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

// Repeats the player's route.
class ManualTradeOrder : public TradeOrder {
    COMPONENT(ManualTradeOrder, TradeOrder)

public:
    // Shared ownership, so the route lives on while another holder still has it, and a change to
    // it shows for them too. It is empty until one is set.
    std::shared_ptr<AITradeRoute> CustomTradeRoute;

    FleetOrderType GetOrderType() const override { return FleetOrderType::ManualTrade; }
    std::string GetDescription() const override { return "Manual trade"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

// The options are independent fields, and nothing here checks one against another.
// SellCargoClasses also shapes the description: with exactly one class it names that cargo,
// otherwise it stays general.
class SellCargoOrder : public FleetOrder {
    COMPONENT(SellCargoOrder, FleetOrder)

public:
    bool CompleteWhenNoBuyerFound = false;
    bool CompleteWhenNoCargoToSell = true;
    float CustomSellCargoTime = 0;  // seconds; 0 for the usual transfer time
    int FreeUnitsCompleteThreshold = -1;
    Ref<CargoTrader> ManualBuyer;
    float MinBuyPriceMultiplier = 0;
    std::vector<Ref<CargoClass>> SellCargoClasses;
    bool SellEquipment = false;
    bool SellOnlyListedCargos = false;

    FleetOrderType GetOrderType() const override { return FleetOrderType::SellCargo; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class AutonomousTransportPassengersOrder : public FleetOrder {
    COMPONENT(AutonomousTransportPassengersOrder, FleetOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::AutonomousTransportPassengers; }
    float GetAIDefaultMaxDuration() const override { return 0; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Transport Passengers"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
