/*
 * Keeps a unit's pilot, crew, ship name and passenger groups in step with the objects that refer
 * to them. Pilot changes run through SetPilotPerson, which warns the old pilot, swaps the field
 * and lets OnPilotChanged bring both sides up to date. A ship name is a text with an id beside it:
 * a non-negative id marks a name reserved in the shared ShipNames, and it has to be given back
 * when the ship is renamed.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"
#include "Engine/UnitComponents/Systems/PassengerModuleComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Scenes.h"

// The old pilot hears of the change while pilotPerson still names them, and OnPilotChanged runs
// once the field holds the new value. Null leaves the unit without a pilot, and passing the
// current pilot does nothing.
void UnitComponentHolder::SetPilotPerson(Ref<Person> value) {
    if (value == pilotPerson) return;
    const Ref<Person> oldPilot = pilotPerson;
    if (oldPilot) oldPilot->OnPilotStatusChanging(*this);
    pilotPerson = value;
    OnPilotChanged(oldPilot);
}

Ref<NpcPilot> UnitComponentHolder::GetPilotNpc() const { return pilotPerson ? pilotPerson->GetNpcPilot() : nullptr; }

void UnitComponentHolder::SetPilotNpc(Ref<NpcPilot> value) { SetPilotPerson(value ? value->GetPerson() : nullptr); }

void UnitComponentHolder::OnPilotChanged(Ref<Person> oldPilot) {
    if (oldPilot) {
        const Ref<NpcPilot> npc = oldPilot->GetNpcPilot();
        // An NPC who has already moved on to another unit keeps that link; only a link to this
        // unit is cleared.
        if (npc && npc->GetCurrentUnit() == unit) npc->SetCurrentUnit({});
        oldPilot->NotifyPilotStatusChanged(*this);
    }
    if (const Ref<Person> pilot = pilotPerson) {
        pilot->Init();
        unit->SetFaction(pilot->GetFaction());
        pilot->SetCurrentUnit(unit);
        if (const Ref<NpcPilot> npc = pilot->GetNpcPilot()) npc->SetCurrentUnitComponents(this);
        pilot->NotifyPilotStatusChanged(*this);
    } else {
        // With nobody at the controls, the last throttle and turn orders would otherwise stay in
        // force.
        RemovePilotControl();
    }
    timePilotStatusChanged = Time::Now();
}

void UnitComponentHolder::RemovePilotControl() {
    SetEngineThrottle(0);
    const Ref<ActiveUnit> counterpart = unit->GetActiveUnit();
    if (counterpart && counterpart->GetActiveUnitShip()) counterpart->GetActiveUnitShip()->SetDesiredTurn(0);
}

void UnitComponentHolder::RemoveCrew() {
    // Walks a copy, so the crew list may change while people leave the unit.
    for (const Ref<Person>& person : std::vector(people))
        if (person) person->SetCurrentUnit({});
}

void UnitComponentHolder::DestroyCrew() {
    for (const Ref<Person>& person : std::vector(people))
        if (person) person->SafeDestroy();
}

void UnitComponentHolder::SetShipName(std::string value) {
    shipName = std::move(value);
    // The caller chose this name, so the id reserved for the previous one is released.
    RemoveShipNameIndex();
}

bool UnitComponentHolder::RequiresShipName() const { return UnitExtensions::IsNormalShip(*unit); }

void UnitComponentHolder::AutoAssignShipName() {
    const ShipNameUsage service =
        GetUnitClass()->IsCivilian ? ShipNameUsage::CivilianOnly : ShipNameUsage::MilitaryOnly;
    TryAutoAssignShipName(engine->shipNames, ShipNameUsage::Unspecified | service);
}

void UnitComponentHolder::TryAutoAssignShipName(Ref<ShipNames> shipNames, ShipNameUsage usage) {
    // A ship that already has a name keeps it, so calling this again changes nothing.
    if (!shipName.empty() || !shipNames) return;
    ClearShipName();
    if (const auto unique = shipNames->GetAndReserveUniqueShipName(ShipNameNeutraility::Any, usage)) {
        shipName = unique->Name;
        shipNameId = unique->Id;
    } else {
        // When no unique name is free the ship takes a shared one, for which no id is stored.
        shipName = shipNames->GetNonUniqueShipName(ShipNameNeutraility::Any, usage);
    }
}

void UnitComponentHolder::AutoAssignShipNameEditor() {
    // The name must be emptied first, because TryAutoAssignShipName skips a ship that has one.
    shipName.clear();
    shipNameId = -1;
    TryAutoAssignShipName(Scenes::FindComponent<ShipNames>(), ShipNameUsage::Any);
}

void UnitComponentHolder::AssignAndReserveShipName(ShipNames& shipNames, int id) {
    shipNameId = id;
    shipName = shipNames.GetShipNameById(id);
    shipNames.ReserveShipName(id);
}

void UnitComponentHolder::RemoveShipNameIndex() {
    // Zero is a valid id and -1 means no reservation. Resetting the id afterwards keeps a second
    // call from releasing a name that another ship may hold by then.
    if (shipNameId >= 0 && engine && engine->shipNames) engine->shipNames->UnreserveShipName(shipNameId);
    shipNameId = -1;
}

void UnitComponentHolder::AddPassengerGroup(PassengerGroup& group) { passengerGroups.push_back(group); }

void UnitComponentHolder::RemovePassengerGroup(const PassengerGroup& group) { std::erase(passengerGroups, Ref(group)); }

int UnitComponentHolder::GetPassengerCount() const {
    int count = 0;
    for (const Ref<PassengerGroup>& group : passengerGroups) count += group->PassengerCount;
    return count;
}

int UnitComponentHolder::GetPassengerCapacity() const {
    return PassengerModule ? PassengerModule->GetPassengerModuleClass()->PassengerCapacity : 0;
}
