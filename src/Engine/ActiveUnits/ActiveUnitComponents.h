#pragma once

#include "Platform/Scene/Component.h"

class ActiveTurret;
class Unit;
class UnitComponentHolder;

// The in-scene side of a unit's equipment. Its turrets go when the model goes.
class ActiveUnitComponents : public Component {
    COMPONENT(ActiveUnitComponents, Component)

public:
    std::vector<Ref<ActiveTurret>> ActiveTurrets;  // they add and remove themselves

    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    void SetUnitComponents(Ref<UnitComponentHolder> value) { unitComponents = value; }
    Ref<Unit> GetUnit() const;

protected:
    void OnDestroyed() override;

private:
    Ref<UnitComponentHolder> unitComponents;
};

struct TurretGroup {
    std::vector<Ref<ActiveTurret>> Turrets;
};
