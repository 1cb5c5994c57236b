#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/Searches/CollectCargoSearchOperation.h"

// The running orders that fetch floating containers, or throw cargo away.

// Flies to one container, which the pilots then tractor because the order wants it above all else.
class ActiveCollectCargoOrder : public ActiveFleetOrder {
    COMPONENT(ActiveCollectCargoOrder, ActiveFleetOrder)

public:
    Ref<CollectCargoOrder> CollectCargoObjective;

    void OnCargoCollectedByShip(Unit& collectingUnit, Ref<Cargo> cargo) override;
    FleetOrderCloakPreference GetCloakPreference() const override;
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const override;

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;

private:
    bool CanAShipTakeAUnitOf(const Cargo& cargo) const;
};

// Roams a sector, and puts a collect order in front of itself for each container that it finds.
class ActiveScavengeOrder : public ActiveFleetOrder {
    COMPONENT(ActiveScavengeOrder, ActiveFleetOrder)

public:
    Ref<ScavengeOrder> ScavengeObjective;

    std::optional<Vector3> GetRoamSectorLocalPosition() const { return roamSectorLocalPosition; }
    void SetRoamSectorLocalPosition(std::optional<Vector3> value) { roamSectorLocalPosition = value; }
    Ref<Sector> GetActualTargetSector() const;
    Vector3 GetRoamLocalPosition() const;  // a new one each time
    bool IsSearching() const { return searchOperation.has_value(); }
    bool HasSearchFoundItem() const { return searchOperation && searchOperation->GetBestCargoUnit(); }

    FleetOrderCloakPreference GetCloakPreference() const override { return FleetOrderCloakPreference::None; }
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const override;

protected:
    void OnUpdate() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override { roamSectorLocalPosition.reset(); }
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void StartSearch();
    void SetNewRoamPosition();
    void Collect(Unit& container);

    std::optional<Vector3> roamSectorLocalPosition;
    std::optional<CollectCargoSearchOperation> searchOperation;
    float nextSearchTime = 0;
};

class ActiveDisposeCargoOrder : public ActiveFleetOrder {
    COMPONENT(ActiveDisposeCargoOrder, ActiveFleetOrder)

public:
    Ref<DisposeCargoOrder> DisposeCargoObjective;

protected:
    void onInit() override;
};
