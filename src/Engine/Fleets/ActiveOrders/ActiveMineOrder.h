#pragma once

#include "Common/Fleets/ActiveMineOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/Searches/MineSearchOperation.h"

// Parks a fleet beside one asteroid after another until its holds are full. The pilots do the mining.
class ActiveMineOrder final : public ActiveFleetOrder {
    COMPONENT(ActiveMineOrder, ActiveFleetOrder)

    // What a mining pilot reads of the order at each of its ticks, the state and the asteroid, lies in the line that
    // the base's fields end in, which the pilot's fleet asks for ahead of it; the objective, which only the order's
    // own tick reads, begins the next line.
    Ref<Unit> mineTarget;
    ActiveMineOrderState state = ActiveMineOrderState::None;
    float angleFromAsteroid = 0;  // degrees

public:
    Ref<MineOrder> MineObjective;

    ActiveMineOrderState GetState() const { return state; }
    void SetState(ActiveMineOrderState value) { state = value; }  // restores; ChangeState acts
    Ref<Unit> GetMineTarget() const { return mineTarget; }
    void SetMineTarget(Ref<Unit> value) { mineTarget = value; }
    float GetAngleFromAsteroid() const { return angleFromAsteroid; }
    void SetAngleFromAsteroid(float value) { angleFromAsteroid = value; }
    float GetDistanceFromAsteroid() const { return distanceFromAsteroid; }
    void SetDistanceFromAsteroid(float value) { distanceFromAsteroid = value; }

    void ChangeState(ActiveMineOrderState newState);
    void ChangeMineTarget(Ref<Unit> newTarget);
    void ClearMineTarget() { ChangeMineTarget({}); }
    bool IsMineTargetValid() const;
    // The objective's reference, which lies past the order's first two lines, with the asteroid's entry, and then
    // the asteroid's line that says whether it is still there.
    void RequestTargetRecords() const override;
    void RequestTargetEntries() const override;
    bool IsSearching() const { return searchOperation.has_value(); }
    float GetSearchPercentageComplete() const;
    Ref<Sector> GetActualTargetSector() const;

    void OnReturningFromCombatState() override;
    FleetOrderCloakPreference GetCloakPreference() const override;
    float GetFormationScale() const override;
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const override;

protected:
    void OnUpdate() override;
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    void onFinalizeObjective() override { ClearMineTarget(); }
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void LookForMineTarget();
    void StartSearchForMineTarget();
    Vector3 GetArrivalPositionIn(Sector& sector) const;
    void SetRandomPositionFromAsteroid();
    void SetTargetToMineTarget();

    float distanceFromAsteroid = 0;  // from its shield ring
    std::optional<MineSearchOperation> searchOperation;
};
