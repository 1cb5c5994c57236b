/*
 * Puts the saved equipment state of units back onto units that already exist in the engine. The
 * passes driven by save records go through ForEachComponentRecord, which pairs a record with its
 * live unit by id; refitting and recharging walk the live units instead. ImportModdedComponents
 * decides what sits in each bay, so the passes that address a component by bay id have to follow
 * it. RechargeComponents fills everything up and so has to come before a partial charge is
 * restored. A unit that lacks the expected part is either logged and skipped or ends the import
 * with an exception, depending on the pass.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include <algorithm>

#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

// The test below is version >= this value, so a 2.0.50 save already uses the current ids and is
// not remapped.
constexpr Version BayRenumbering{2, 0, 50};
constexpr int RenumberedClassId = 38000;

// Before 2.0.50 one series numbered the last five bays of this class one place apart.
int RenumberedBayId(const Unit& unit, int bayId, Version version) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    // A unit without a class, of another class, or of this class but without a series keeps its
    // saved id.
    if (version >= BayRenumbering || !unitClass || unitClass->UniqueID != RenumberedClassId || !unitClass->unitSeries)
        return bayId;
    // Saved ids 6, 7, 8, 9 become 7, 8, 9, 10, and 10 wraps round to 6. The five ids only trade
    // places, so two different saved bays can never end up on the same live bay; ids outside 6 to
    // 10 pass through.
    if (bayId >= 6 && bayId <= 9) return bayId + 1;
    return bayId == 10 ? 6 : bayId;
}

// A missing bay and an empty bay are logged with different messages but both give an empty Ref.
// Callers test the result and go on with the next entry, so one bad bay id does not stop the
// import.
Ref<ComponentBase> InstalledIn(const UnitComponentHolder& holder, int unitId, int bayId) {
    const Ref<ComponentBay> bay = holder.GetBayById(bayId);
    if (!bay) {
        Log::Error("Cannot find bay ID:{0} on unit ID {1}", bayId, unitId);
        return {};
    }
    const Ref<ComponentBase> component = bay->GetInstalledComponent();
    if (!component) Log::Error("Expecting to have component in bay ID:{0} on unit ID {1}", bayId, unitId);
    return component;
}

// For passes that cannot go on without a holder. Nothing here catches the exception, so it leaves
// the whole pass and later records are not visited.
UnitComponentHolder& RequireHolder(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        throw std::runtime_error("Unit " + std::to_string(unit.GetUniqueId()) +
                                 " has equipment data but carries no equipment");
    return *holder;
}

}  // namespace

// Calls visit once for each record that has component data and a live unit. A plain return inside
// a visitor therefore acts like continue: it ends that record only, and the loop moves on.
template <class Visit>
void SaveGameModelImporter170::ForEachComponentRecord(const Visit& visit) const {
    for (const ModelUnit& record : savedGame->Units) {
        // Tested before the lookup, so a missing unit is reported only when there was component
        // data to apply to it.
        if (!record.ComponentUnitData) continue;
        const Ref<Unit> unit = engine->GetUnitByid(record.Id);
        if (!unit) {
            MissingUnitMessage(record.Id);
            continue;
        }
        visit(*unit, *record.ComponentUnitData);
    }
}

void SaveGameModelImporter170::ImportUnitComponents() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        UnitComponentHolder& holder = RequireHolder(unit);
        // An index below zero means the name is free text. Zero or above picks an entry from the
        // shared name list and reserves it; if the engine has no list, the name is left as it is.
        if (data.ShipNameIndex < 0)
            holder.SetShipName(data.CustomShipName);
        else if (engine->shipNames)
            holder.AssignAndReserveShipName(*engine->shipNames, data.ShipNameIndex);
        // With no saved capacity the holder keeps its own. A negative one is raised to zero, so -5
        // becomes 0.
        if (data.CargoCapacity)
            holder.CargoCapacity = std::max(0.0f, Finite(*data.CargoCapacity, holder.CargoCapacity));
        if (data.ScanRange) holder.ScanRange = static_cast<float>(*data.ScanRange);
        if (data.FactoryData) {
            const Ref<UnitCargoFactory> factory = holder.GetObject().GetComponent<UnitCargoFactory>();
            // Saved items are matched to factory items purely by position, so the counts must
            // agree. With 3 saved and 4 live items nothing is restored, since a state could land
            // on the wrong item.
            if (!factory || factory->GetItems().size() != data.FactoryData->Items.size()) {
                Log::Error(
                    "Factory items for unit \"{0}\" in scene {1} id: {2} have been changed from prefab. This is not "
                    "supported",
                    unit.GetObject().GetName(), unit.GetSector() ? unit.GetSector()->Name : std::string(),
                    unit.GetUniqueId());
            } else {
                for (size_t i = 0; i < data.FactoryData->Items.size(); ++i) {
                    factory->GetItems()[i].SetState(data.FactoryData->Items[i].State);
                    factory->GetItems()[i].SetProductionElapsed(
                        std::max(0.0f, Finite(data.FactoryData->Items[i].ProductionElapsed)));
                }
                // Called only after every item has its state and elapsed time, so Init sees the
                // restored values.
                factory->Init();
            }
        }
        holder.SetConstructionState(data.constructionState);
        // A finished unit gets progress 1 whatever number the save holds; the saved progress
        // counts only in the other construction states.
        holder.SetConstructionProgress(
            data.constructionState != ConstructionState::Constructed ? Finite(data.ConstructionProgress, 1) : 1.0f);
        // Unlike cargo capacity and scan range, a missing cooldown is not left alone: it is
        // written as 0.
        holder.SetCaptureCooldownTime(Finite(data.CaptureCooldownTime.value_or(0)));
        if (data.autoTurretFireMode) {
            // Has to come first, because the next line dereferences the module without a check.
            holder.InitAutoTurretModuleIfNull();
            holder.GetAutoTurretModule()->SetFireMode(*data.autoTurretFireMode);
        }
    });
}

// Works in two stages: it first collects the saved refits, then goes over the live units and fills
// their bays. The second stage also reaches units that have no saved refits, which is how they get
// their default components.
void SaveGameModelImporter170::ImportModdedComponents() {
    // Refits by unit and bay; the first entry for a bay wins.
    std::map<std::pair<int, int>, int> refits;
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.ModData) return;
        // The key uses the renumbered bay id because the lookup further down compares it with the
        // live bay->Id. Class ids of zero or less are stored too, as they mean something different
        // from having no entry.
        for (const ModelComponentUnitModDataItem& item : data.ModData->Items)
            refits.try_emplace({unit.GetUniqueId(), RenumberedBayId(unit, item.BayId, savedGame->Header.version)},
                               static_cast<int>(item.ComponentClass));
    });
    engine->EnumerateUnitsWithPredicate(
        [&](Unit& unit) {
            // The predicate passed at the end of this call asks for a holder, which is why there
            // is no null check here.
            UnitComponentHolder& holder = *unit.GetComponents();
            // Loops over a copy of the list, so installing components cannot invalidate the
            // iteration if it alters the holder's own list.
            for (const Ref<ComponentBay>& bay : std::vector(holder.GetBays())) {
                if (!bay) continue;
                const auto refit = refits.find({unit.GetUniqueId(), bay->Id});
                // Three outcomes: no entry installs the default, a class id of 1 or more installs
                // that class, and an entry of 0 or less installs nothing at all. An unknown class
                // id is logged and the bay is left as it was.
                if (refit == refits.end()) {
                    holder.InstallBayDefaultComponent(*bay, false);
                } else if (refit->second >= 1) {
                    if (const Ref<ComponentClass> componentClass = engine->GetComponentClassById(refit->second))
                        bay->InstallComponent(*componentClass);
                    else
                        Log::Error(
                            "Failed to find component class with id {0} for unit \"{1}\" on bay id {2}. Cannot install "
                            "component",
                            refit->second, unit.GetUniqueId(), bay->Id);
                }
            }
            // Done once per unit after its last bay, so that it reflects the final set of
            // components.
            holder.RefreshIsModded();
        },
        [](Unit& unit) { return static_cast<bool>(unit.GetComponents()); });
}

// Starts from the live sectors, not the save records, so ships and stations without saved
// component data are filled as well. Other unit types are not touched.
void SaveGameModelImporter170::RechargeComponents() {
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector) continue;
        for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
            for (const Ref<Unit>& unit : sector->GetUnitsByType(type)) {
                const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : Ref<UnitComponentHolder>();
                if (!holder) continue;
                for (const Ref<ComponentBase>& component : std::vector(holder->GetUnitComponents()))
                    if (component) component->RechargeFull();
            }
        }
    }
}

void SaveGameModelImporter170::ImportUnitCapacitorCharges() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.CapacitorCharge) return;
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (!holder || !holder->Capacitor)
            return Log::Error("Expecting to have capacitor component on unit ID {0}", unit.GetUniqueId());
        // The order matters: std::clamp hands a NaN back unchanged, so the value has to go through
        // Finite before it is limited to the 0 to 1 range.
        holder->Capacitor->SetChargeNormalized(std::clamp(Finite(*data.CapacitorCharge, 1), 0.0f, 1.0f));
    });
}

// Only the cloaked state is ever applied. A record without the flag leaves the cloak as it stands
// and does not switch it off.
void SaveGameModelImporter170::ImportUnitCloakStates() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.IsCloaked) return;
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (!holder || !holder->cloakComponent)
            return Log::Error("Expecting to have cloak component on unit ID {0}", unit.GetUniqueId());
        holder->cloakComponent->SetState(CloakState::Cloaked);
    });
}

void SaveGameModelImporter170::ImportPoweredDownComponents() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        // Leaving early here also means that a unit with nothing to power down may lack a holder
        // without causing an exception. Bays that are not listed keep their present power setting.
        if (data.PoweredDownBayIds.empty()) return;
        UnitComponentHolder& holder = RequireHolder(unit);
        for (const int bayId : data.PoweredDownBayIds)
            if (const Ref<ComponentBase> component = InstalledIn(holder, unit.GetUniqueId(), bayId))
                component->SetUserPowered(false);
    });
}

void SaveGameModelImporter170::ImportAutoFireComponents() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (data.AutoFireBayIds.empty()) return;
        UnitComponentHolder& holder = RequireHolder(unit);
        for (const int bayId : data.AutoFireBayIds) {
            const Ref<ComponentBay> bay = holder.GetBayById(bayId);
            if (!bay) {
                Log::Error("Cannot find bay ID:{0} on unit ID {1}", bayId, unit.GetUniqueId());
                continue;
            }
            const Ref<TurretComponent> turret = bay->GetInstalledComponent().As<TurretComponent>();
            // An empty bay, a component that is not a turret and a turret that cannot fire by
            // itself all end in this one message, so it can appear for a bay that does hold a
            // component.
            if (!turret || !turret->CanAutoFire()) {
                Log::Error("Expecting to have component in bay ID:{0} on unit ID {1}", bayId, unit.GetUniqueId());
                continue;
            }
            turret->SetAutoFire(true);
        }
    });
}

void SaveGameModelImporter170::ImportUnitEngineThrottles() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.EngineThrottle) return;
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (!holder || !holder->EngineComponent)
            return Log::Error("Unable to apply throttle for unit {0}. No engine component", unit);
        // Throttle runs from 0 to 3, not 0 to 1 like the normalized values: a saved 4.5 becomes 3
        // and -1 becomes 0.
        holder->EngineComponent->SetEngineThrottle(std::clamp(Finite(*data.EngineThrottle), 0.0f, 3.0f));
    });
}

void SaveGameModelImporter170::ImportDamagedUnitShields() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.ShieldData) return;
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (!holder || !holder->shieldComponent) {
            Log::Error("SaveGameImporter: Unit has shield damage data but does not have shield. Unit ID: {0}",
                       unit.GetUniqueId());
            return;
        }
        for (const ModelComponentUnitShieldHealthDataItem& item : data.ShieldData->Items) {
            // Valid facings run from 0 to UnitShieldPoints - 1. A bad index throws, whereas a
            // missing shield above is only logged; facings set earlier in the loop keep their new
            // values.
            if (item.ShieldPointIndex < 0 || item.ShieldPointIndex >= EngineKVO::UnitShieldPoints)
                throw std::runtime_error("Unit " + std::to_string(unit.GetUniqueId()) +
                                         " has a shield facing out of range");
            holder->shieldComponent->SetNormalizedShieldPoints(item.ShieldPointIndex,
                                                               std::clamp(Finite(item.Health, 1), 0.0f, 1.0f));
        }
    });
}

void SaveGameModelImporter170::ImportDamagedComponents() {
    ForEachComponentRecord([&](Unit& unit, const ModelComponentUnitData& data) {
        if (!data.ComponentHealthData) return;
        UnitComponentHolder& holder = RequireHolder(unit);
        // Only the listed bays change. A saved health of 1.2 is applied as 1, and an entry whose
        // bay is missing or empty is skipped after InstalledIn has logged it.
        for (const ModelComponentUnitComponentHealthDataItem& item : data.ComponentHealthData->Items)
            if (const Ref<ComponentBase> component = InstalledIn(holder, unit.GetUniqueId(), item.BayId))
                component->SetHealthNormalized(std::clamp(Finite(item.Health, 1), 0.0f, 1.0f));
    });
}
