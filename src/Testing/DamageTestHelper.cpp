/*
 * Sets hull, component and shield values directly on a unit. The functions that take a Unit do the
 * work, and their player versions pass them to ForPlayerUnit, which finds the unit.
 * ForEachComponent and ForEachFacing do the walking and the null checks, so the small lambdas
 * state only the change. Whatever the unit lacks is skipped silently.
 */
#include "Testing/DamageTestHelper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/RepairHelper.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace DamageTestHelper {
namespace {

// Empty when there is no engine, so these helpers can be called before a game is running.
Ref<Unit> PlayerUnit() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetPlayerUnit() : Ref<Unit>();
}

// Takes a plain function pointer, which is enough because the actions are free functions without
// captured state.
void ForPlayerUnit(void (*action)(Unit&)) {
    if (const Ref<Unit> unit = PlayerUnit()) action(*unit);
}

template <class Change>
void ForEachComponent(Unit& unit, Change change) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder) return;
    // Walks a copy of the list, so a change that makes the holder add or drop components cannot
    // invalidate the loop.
    for (const Ref<ComponentBase>& component : std::vector(holder->GetUnitComponents()))
        if (component) change(*component);
}

// Calls change once for each facing from 0 to UnitShieldPoints - 1, or not at all without a shield
// component.
template <class Change>
void ForEachFacing(Unit& unit, Change change) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder || !holder->shieldComponent) return;
    for (int facing = 0; facing < EngineKVO::UnitShieldPoints; ++facing) change(*holder->shieldComponent, facing);
}

}  // namespace

void RestorePlayerUnitShieldAndHull() { ForPlayerUnit(RepairHelper::RestoreFully); }

void RestoreHull(Unit& unit) {
    if (const Ref<DestructableUnit> hull = unit.GetDestructable()) hull->SetHealthNormalized(1);
}

void RestorePlayerUnitHull() { ForPlayerUnit(RestoreHull); }

// Scales the present health, so calls add up: a full hull goes to 0.1, then to 0.01.
void DamageUnitHullSeverely(Unit& unit) {
    if (const Ref<DestructableUnit> hull = unit.GetDestructable())
        hull->SetHealthNormalized(hull->GetHealthNormalized() * 0.1f);
}

void DamagePlayerUnitHullSeverely() { ForPlayerUnit(DamageUnitHullSeverely); }

void RestoreComponentHealth(Unit& unit) {
    ForEachComponent(unit, [](ComponentBase& component) { component.SetHealthNormalized(1); });
}

void RestorePlayerUnitComponentHealth() { ForPlayerUnit(RestoreComponentHealth); }

void DamageUnitComponentsSeverely(Unit& unit) {
    ForEachComponent(
        unit, [](ComponentBase& component) { component.SetHealthNormalized(component.GetHealthNormalized() * 0.1f); });
}

void DamagePlayerComponentsSeverely() { ForPlayerUnit(DamageUnitComponentsSeverely); }

void SetUnitRandomComponentHealth(Unit& unit) {
    ForEachComponent(unit, [](ComponentBase& component) { component.SetHealthNormalized(Random::Value() + 0.001f); });
}

void SetRandomComponentHealth() { ForPlayerUnit(SetUnitRandomComponentHealth); }

void SetUnitRandomHullHealth(Unit& unit) {
    ForEachComponent(unit, [](ComponentBase& component) { component.SetHealthNormalized(Random::Range(0.01f, 1.0f)); });
}

// Each facing gets a draw of its own, so one unit ends up with uneven shields.
void SetUnitShieldRandomCharge(Unit& unit) {
    ForEachFacing(
        unit, [](ShieldComponent& shield, int facing) { shield.SetNormalizedShieldPoints(facing, Random::Value()); });
}

void SetPlayerShieldRandomCharge() { ForPlayerUnit(SetUnitShieldRandomCharge); }

// Works on points and not on the normalized charge: a facing with 500 points keeps 50.
void DamageUnitShieldSeverely(Unit& unit) {
    ForEachFacing(unit, [](ShieldComponent& shield, int facing) {
        shield.SetShieldsPoints(facing, shield.GetShieldPoints(facing) * 0.1f);
    });
}

void DamagePlayerShieldSeverely() { ForPlayerUnit(DamageUnitShieldSeverely); }

void Deplete(Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (holder && holder->shieldComponent) holder->shieldComponent->DepleteAllShields();
}

}  // namespace DamageTestHelper
