#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Missions/Mission.h"

class MissionObjective;
class Unit;

// A courier job under way: pick the cargo up at one station while docked there, and hand it over at another.
class CourierMission : public Mission {
    COMPONENT(CourierMission, Mission)

public:
    CargoBayItem CargoItem;
    Ref<MissionObjective> DeliverObjective;  // set on the template
    Ref<Unit> DestinationUnit;
    Ref<MissionObjective> PickupObjective;  // set on the template
    Ref<Unit> PickupUnit;

    MissionType GetMissionType() const override { return MissionType::Courier; }
    bool ManualCompletionEnabled() const override { return true; }
    std::string CalculateTitle() const override;
    bool IsValid() const override;
    bool CanPlayerManualComplete() const override;
    void ManualComplete() override;
    void GetMissionOptions(std::vector<MissionOption>& options) const override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;

    bool HasPlayerPickedUpCargo() const { return hasPlayerPickedUpCargo; }
    void SetHasPlayerPickedUpCargo(bool value) { hasPlayerPickedUpCargo = value; }
    void MsgPickupCargo();
    bool InvalidPickupUnit() const;
    bool InvalidDestinationUnit() const;
    static std::string GetFormattedUnitName(const Unit& unit);

protected:
    void OnInit() override;

private:
    bool hasPlayerPickedUpCargo = false;
};
