#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"

DESCRIBE(TractorTurretClass) {}

bool TractorTurretClass::CanFireAt(const Unit& target) const {
    return HasAny(GameSettings::Current().tractorBeamSettings->TractorableUnitTypes, target.GetUnitType()) && !target.GetNpcPilot();
}

Ref<ComponentBase> TractorTurretClass::AddComponentTo(SceneObject& target) const { return target.AddComponent<TractorTurretComponent>(); }
