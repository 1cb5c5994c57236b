/*
 * Declares two small families of orders, one for repair and one for rearming, plus an order that
 * waits for repair to happen by itself. In each family a general order holds the shared settings,
 * and the derived ones narrow down the place by overriding the type, the text or just the running
 * form. What a derived class does not override, such as the permission to spend credits, it takes
 * from the general order.
 */
#pragma once

#include "Common/Fleets/InsufficientCreditsMode.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

class Unit;

// Orders that repair and rearm a fleet.

class RepairFleetOrder : public FleetOrder {
    COMPONENT(RepairFleetOrder, FleetOrder)

public:
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;

    // RepairAtNearestStationOrder inherits this value, so the type alone does not tell the two
    // classes apart.
    FleetOrderType GetOrderType() const override { return FleetOrderType::RepairAtNearest; }
    bool IsRepeatable() const override { return true; }
    // Holds for both derived repair orders too, as neither overrides it.
    bool CanSpendCredits() const override { return true; }
    std::string GetDescription() const override { return "Repair"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ManualRepairFleetOrder : public RepairFleetOrder {
    COMPONENT(ManualRepairFleetOrder, RepairFleetOrder)

public:
    Ref<Unit> SpecificRepairLocation;

    // The text is still the inherited "Repair", which does not name the chosen location.
    FleetOrderType GetOrderType() const override { return FleetOrderType::ManualRepair; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class RepairAtNearestStationOrder : public RepairFleetOrder {
    COMPONENT(RepairAtNearestStationOrder, RepairFleetOrder)

protected:
    // Only the running form differs from RepairFleetOrder; type, text and settings are inherited.
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class WaitForAutoRepairOrder : public FleetOrder {
    COMPONENT(WaitForAutoRepairOrder, FleetOrder)

public:
    float HullConditionThreshold = 0.95f;
    float ShieldConditionThreshold = 0.95f;
    float ComponentsConditionThreshold = 0.95f;

    // CanSpendCredits keeps the base's false here, unlike in the repair orders above.
    FleetOrderType GetOrderType() const override { return FleetOrderType::WaitForAutoRepair; }
    bool IsRepeatable() const override { return true; }
    std::string GetDescription() const override { return "Wait until repaired"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class RearmOrder : public FleetOrder {
    COMPONENT(RearmOrder, FleetOrder)

public:
    InsufficientCreditsMode insufficientCreditsMode = InsufficientCreditsMode::Wait;
    float EquipmentUsage = 0.5f;  // the share of each hold to fill

    FleetOrderType GetOrderType() const override { return FleetOrderType::Rearm; }
    bool IsRepeatable() const override { return true; }
    bool CanSpendCredits() const override { return true; }
    std::string GetDescription() const override { return "Rearm"; }

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class ManualRearmOrder : public RearmOrder {
    COMPONENT(ManualRearmOrder, RearmOrder)

public:
    Ref<Unit> SpecificRearmLocation;

    FleetOrderType GetOrderType() const override { return FleetOrderType::ManualRearm; }
    // Only this text names the location; GetDescription stays at the inherited "Rearm".
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};

class RearmAtNearestOrder : public RearmOrder {
    COMPONENT(RearmAtNearestOrder, RearmOrder)

public:
    FleetOrderType GetOrderType() const override { return FleetOrderType::RearmAtNearest; }
    // Says "Rearm at nearest" even for a null faction, since it uses neither argument.
    std::string GetDescriptionForFaction(Ref<Faction> faction, Ref<Sector> currentSector) const override;

protected:
    Ref<ActiveFleetOrder> createActiveFleetOrder() override;
};
