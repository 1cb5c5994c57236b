/*
 * Limits a tractor beam to the unit types that the rules name and to units without an NPC pilot,
 * and adds the matching component to the object that carries it.
 */
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/TractorBeamSettings.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Unit.h"

DESCRIBE(TractorTurretClass) {}

bool TractorTurretClass::CanFireAt(const Unit& target) const {
    return HasAny(GameSettings::Current().tractorBeamSettings->TractorableUnitTypes, target.GetUnitType()) &&
           !target.GetNpcPilot();
}

Ref<ComponentBase> TractorTurretClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<TractorTurretComponent>();
}
