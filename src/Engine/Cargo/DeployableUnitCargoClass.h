#pragma once

#include "Platform/Scene/Component.h"

class Sector;
class Unit;

// Beside a cargo class whose items unpack into units, such as a station kit.
class DeployableUnitCargoClass : public Component {
    COMPONENT(DeployableUnitCargoClass, Component)

public:
    Ref<Unit> GetUnitPrefab() const;

    bool CanDeploy(const Sector& sector, Vector3 sectorPosition, Ref<Unit>& blockingUnit) const;
    static bool IsUnitBlockingDeployment(Vector3 sectorPosition, const Unit& unit, float requiredDistance);

    // The new unit joins the deploying unit's faction, and the kit leaves its hold.
    Ref<Unit> DeployUnit(Sector& sector, Vector3 sectorPosition, Ref<Unit> deployingUnit) const;

private:
    Ref<Unit> FindBlockingUnit(const Sector& sector, Vector3 sectorPosition) const;
};
