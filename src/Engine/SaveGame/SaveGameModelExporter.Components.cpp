/*
 * Fills the component part of the unit records: cargo, damage, power, mods, construction and the
 * like. ExportUnitComponents pairs the records in savedGame.Units with the units in unitOfRecord
 * by index, so both lists must be complete before it runs. For a unit with a component holder it
 * stores what ExportUnitComponentData builds. That method leaves many fields unset while the unit
 * matches its class's template or a resting state such as a full capacitor, which keeps the
 * records small.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include <cmath>
#include <limits>

#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/ParallelFor.h"

namespace {

int ClassIdOf(Ref<ComponentClass> componentClass) { return componentClass ? componentClass->UniqueId : -1; }

// Truncated toward zero, as the format has always stored it; a range too large for it saturates.
int ScanRangeToInt(float range) {
    // Comes first because NaN fails both comparisons below and would reach the cast, whose result
    // is then undefined.
    if (std::isnan(range)) return 0;
    // The upper test is >= because 2147483648 is one more than an int can hold, and a float cannot
    // represent 2147483647 exactly. Both ends give the lowest int: 3e9 is stored as -2147483648.
    if (range >= 2147483648.0f || range < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(range);
}

// Lists the bays whose fitted class differs from the one they began with. Comparing ids, with -1
// for no class, covers emptied and newly filled bays too: a bay that began with class 12 and is
// now empty is stored with -1.
ModelComponentUnitModData ExportModData(const UnitComponentHolder& holder) {
    ModelComponentUnitModData mods;
    for (const Ref<ComponentBay>& bay : holder.GetBays()) {
        if (!bay) continue;
        const int installed = ClassIdOf(bay->GetInstalledComponentClass());
        if (installed != ClassIdOf(bay->InitialComponentClass))
            mods.Items.push_back({bay->Id, ModelComponentClass{installed}});
    }
    return mods;
}

}  // namespace

// Each unit's record on its own, over a few threads: a unit's data is read and written only through that unit (the
// modded flag refreshed is the holder's own), and the engine's tables are only read meanwhile.
void SaveGameModelExporter::ExportUnitComponents() {
    // The threads hold references into savedGame.Units, so nothing may add or remove unit records
    // while this runs. A call writes just the elements at its own index, which is why no lock is
    // needed.
    ParallelFor::Run(savedGame.Units.size(), 128, [&](size_t index) {
        ModelUnit& record = savedGame.Units[index];
        const Ref<Unit>& unit = unitOfRecord[index];
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : Ref<UnitComponentHolder>();
        if (!holder) return;
        // Or-ed in, so that kinds noted earlier for this record stay set.
        if (holder->GetHangarComponent()) recordKinds[index] |= RecordOfHangar;
        record.ComponentUnitData = ExportUnitComponentData(*unit, *holder);
    });
}

std::unique_ptr<ModelComponentUnitData> SaveGameModelExporter::ExportUnitComponentData(
    Unit& unit, UnitComponentHolder& holder) const {
    auto data = std::make_unique<ModelComponentUnitData>();
    data->ShipNameIndex = holder.GetShipNameId();
    data->CustomShipName = holder.GetShipName();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<Unit> prefab = unitClass ? unitClass->UnitPrefab : Ref<Unit>();
    // A class's template is never brought to life, so its holder is found on the object, not through the unit.
    Ref<UnitComponentHolder> stock = prefab ? prefab->GetComponents() : Ref<UnitComponentHolder>();
    if (!stock && prefab) stock = prefab->GetObject().GetComponent<UnitComponentHolder>();
    // Without a template there is nothing to compare with, and neither value is stored. With a
    // template capacity of 100, a unit with 150 stores 150 and a unit with 100 leaves the field
    // unset.
    if (stock) {
        if (holder.CargoCapacity != stock->CargoCapacity) data->CargoCapacity = holder.CargoCapacity;
        // The ranges are compared as floats, before truncation: 1000.5 against a template's 1000
        // is a difference, though 1000 is what gets stored.
        if (holder.ScanRange != stock->ScanRange) data->ScanRange = ScanRangeToInt(holder.ScanRange);
    }
    if (const Ref<UnitCargoFactory> factory = holder.FactoryComponent) {
        ModelComponentUnitFactoryData items;
        // An entry carries no id of its own, so its position in the list is what ties it to the
        // factory's item; none may be skipped.
        for (const CargoFactoryItem& item : factory->GetItems())
            items.Items.push_back({item.GetState(), item.GetProductionElapsed()});
        data->FactoryData = std::move(items);
    }
    data->constructionState = holder.GetConstructionState();
    data->ConstructionProgress = holder.GetConstructionProgress();
    // The cooldown is a moment on the scenario clock, not a length of time; one that has already
    // passed is left out.
    if (holder.GetCaptureCooldownTime() > engine->ScenarioElapsedTime)
        data->CaptureCooldownTime = holder.GetCaptureCooldownTime();
    // Must run before IsModified is asked, or a stale flag would decide whether the mod data is
    // written.
    holder.RefreshIsModded();
    if (holder.IsModified()) data->ModData = ExportModData(holder);
    if (const Ref<CapacitorComponent> capacitor = holder.Capacitor; capacitor && !capacitor->IsFullyCharged())
        data->CapacitorCharge = capacitor->GetChargeNormalized();
    data->IsCloaked = holder.IsCloaked();

    // One walk over the fitted components for the powered-down bays, the player's auto-firing turrets and the
    // damaged components, each list in the components' order.
    const bool playerShip = unit.IsOwnedByPlayer() && UnitExtensions::IsShip(unit);
    ModelComponentUnitComponentHealthData damaged;
    for (const Ref<ComponentBase>& component : holder.GetUnitComponents()) {
        const Ref<ComponentBay> bay = component ? component->GetBay() : Ref<ComponentBay>();
        // The lists below name a component by its bay's id, so one without a bay cannot be
        // recorded.
        if (!bay) continue;
        if (!component->IsUserPowered()) data->PoweredDownBayIds.push_back(bay->Id);
        if (playerShip)
            if (const Ref<TurretComponent> turret = component.As<TurretComponent>();
                turret && !turret->IsAlwaysAutoFire() && turret->GetAutoFire())
                data->AutoFireBayIds.push_back(bay->Id);
        // Damage is judged on raw points against the class's maximum, but the normalized health is
        // what is stored.
        if (const Ref<ComponentClass> componentClass = component->GetComponentClass();
            componentClass && component->GetHealthPoints() < componentClass->MaxHealthPoints)
            damaged.Items.push_back({bay->Id, component->GetHealthNormalized()});
    }
    // Outside the active sector the throttle is not stored, whatever its value; a throttle of 0 is
    // left unset as well.
    if (unit.IsInActiveSector() && holder.EngineComponent && holder.EngineComponent->GetEngineThrottle() != 0)
        data->EngineThrottle = holder.EngineComponent->GetEngineThrottle();
    if (const Ref<CargoBayComponent> bay = holder.GetCargoBayComponent(); bay && bay->HasCargo()) {
        ModelComponentUnitCargoData cargo;
        for (const CargoBayItem& item : bay->GetCargoItems())
            cargo.Items.push_back({ModelCargoClass{item.cargoClass ? item.cargoClass->UniqueId : -1}, item.Quantity});
        data->CargoData = std::move(cargo);
    }
    // The list holds just the damaged facings, by number from 0; a facing missing from it is
    // undamaged. A shield that is not fully charged gets ShieldData even if no facing counts as
    // damaged, and the list is then empty.
    if (const Ref<ShieldComponent> shield = holder.shieldComponent; shield && !shield->IsFullyCharged()) {
        ModelComponentUnitShieldHealthData shields;
        for (int facing = 0; facing < EngineKVO::UnitShieldPoints; ++facing)
            if (shield->IsShieldDamaged(facing))
                shields.Items.push_back({facing, shield->GetShieldPointNormalized(facing)});
        data->ShieldData = std::move(shields);
    }
    if (!damaged.Items.empty()) data->ComponentHealthData = std::move(damaged);
    // For units other than the player's ships the fire mode is not stored, and PreferredTargetOnly
    // is expressed by leaving the field unset.
    const auto& module = holder.GetAutoTurretModule();
    if (playerShip && module && module->GetFireMode() != AutoTurretFireMode::PreferredTargetOnly)
        data->autoTurretFireMode = module->GetFireMode();
    return data;
}
