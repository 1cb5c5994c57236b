/*
 * Gives a unit an NPC and a fleet, and takes them away again. An NPC is sought aboard the unit
 * first, then among the faction's idle people, and is created only when both searches fail; the
 * fleet then hangs on that NPC, not on the unit. Stopping and cancelling follow the same link from
 * unit to pilot to fleet, so the link must last until the fleet's orders are cleared.
 */
#include "Engine/Fleets/Command/OrdersHelper.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Maths.h"
#include "Platform/Scene/SceneObject.h"

namespace OrdersHelper {

namespace {

// Takes the first person who is aboard no unit and is not the faction's leader. Someone without an
// NpcPilot component gets one here and is initialised before being returned, so the search ends at
// the first eligible person either way.
Ref<NpcPilot> FindNpcPilotFromPilotPool(Faction& faction) {
    for (const Ref<Person>& person : faction.GetPeople()) {
        if (!person || person->GetCurrentUnit() || person == faction.GetLeaderPerson()) continue;
        if (person->GetNpcPilot()) return person->GetNpcPilot();
        const Ref<NpcPilot> pilot = person->GetObject().AddComponent<NpcPilot>();
        pilot->Init();
        return pilot;
    }
    return {};
}

Person& CreateWingman(Unit& unit) {
    Person& person = *Instantiate(*EngineKVO::Instance()->WingmenPilotPrefab);
    person.Init();
    person.GetObject().SetParent(unit.GetObject());
    person.GetObject().SetLocalPosition({});
    person.SetFaction(unit.GetFaction());
    person.DestroyGameObjectOnKill = true;
    // Draws on the faction, so SetFaction has to come first.
    person.AutoAssignAvatarProfileFromFactionIfNone();
    person.RandomizeNameAndPersonalityAndAssignDialog();
    person.AssignFirstPilotRankIfNull();
    return person;
}

NpcPilot& CreateNpcPilot(Unit& unit) {
    SceneObject& wingman = CreateWingman(unit).GetObject();
    // A faction's own range is applied further down, after this random value, when the unit has a
    // faction.
    wingman.GetOrAddComponent<NpcPilotSettings>()->SetCombatEfficiency(Maths::RandomFloatWithPower(0.2f, 1, 0.8f));
    // Dereferenced without a test, so WingmenPilotPrefab must carry an NpcPilot component.
    NpcPilot& pilot = *wingman.GetComponent<NpcPilot>();
    pilot.Init();
    pilot.GetSettings()->AICheatAmmo = false;
    if (unit.GetFaction()) pilot.SetCombatEfficiencyFromFactionRange(*unit.GetFaction());
    return pilot;
}

// An NPC who already has a fleet keeps it, and the unit's faction is then not needed. Otherwise
// the unit must have a faction, because it is dereferenced to create the fleet.
Fleet& FindOrCreateFleet(Unit& unit, NpcPilot& controller) {
    if (controller.GetFleet()) return *controller.GetFleet();
    EngineKVO& engine = *EngineKVO::Instance();
    Fleet& fleet = CreateAndInitPlayerFleet(*unit.GetFaction(), unit.GetSector(), unit.GetSectorPosition(),
                                            *engine.PlayerFleetPrefab);
    fleet.GetObject().SetLocalRotation(unit.GetObject().GetLocalRotation());
    controller.SetFleet(fleet);
    // Runs after the NPC has joined the fleet, and after the default settings that
    // CreateAndInitPlayerFleet applies for a player faction.
    if (unit.IsOwnedByPlayer()) engine.GetCachedFleetSettingsController().ApplyCachedUnitFleetSettings(unit);
    return fleet;
}

void StopUnit(Unit& unit) {
    if (unit.GetComponents()) unit.GetComponents()->SetEngineThrottle(0);
    const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit();
    if (activeUnit && activeUnit->GetActiveUnitShip()) activeUnit->GetActiveUnitShip()->SetDesiredTurn(0);
}

}  // namespace

Ref<NpcPilot> FindNpcPilot(const Unit& unit) {
    // The crew list is reached through the components, so a unit without them yields no pilot.
    if (!unit.GetComponents()) return {};
    if (unit.GetNpcPilot()) return unit.GetNpcPilot();
    for (const Ref<Person>& person : unit.GetComponents()->GetCrew())
        if (person && person->GetNpcPilot()) return person->GetNpcPilot();
    return {};
}

// Always returns an NPC. With pilotShip false this function neither sets the NPC's current unit
// nor makes them the pilot; a unit without a faction skips the pool and goes straight to creation.
NpcPilot& FindOrCreateNpc(Unit& unit, bool pilotShip) {
    Ref<NpcPilot> pilot = FindNpcPilot(unit);
    if (!pilot && unit.GetFaction()) pilot = FindNpcPilotFromPilotPool(*unit.GetFaction());
    if (!pilot) pilot = CreateNpcPilot(unit);
    if (pilotShip) {
        pilot->SetCurrentUnit(unit);
        pilot->GetPerson()->SetIsPilot(true);
    }
    return *pilot;
}

// Goes through the NPC found aboard, so a crew member who is not at the controls can still supply
// the fleet.
Ref<Fleet> FindFleetFromUnit(const Unit& unit) {
    const Ref<NpcPilot> pilot = FindNpcPilot(unit);
    return pilot ? pilot->GetFleet() : nullptr;
}

Fleet& FindOrCreateNpcAndFleet(Unit& unit) { return FindOrCreateFleet(unit, FindOrCreateNpc(unit, false)); }

Fleet& FindOrCreateNpcAndFleetAndPilotShip(Unit& unit) { return FindOrCreateFleet(unit, FindOrCreateNpc(unit, true)); }

// Accepts any faction despite its name; only the last steps, the engine's notice and the default
// settings, are kept for the player's.
Fleet& CreateAndInitPlayerFleet(Faction& faction, Ref<Sector> sector, Vector3 sectorPosition, const Fleet& prefab) {
    EngineKVO& engine = *EngineKVO::Instance();
    Fleet& fleet = *Instantiate(prefab);
    fleet.Init();
    fleet.SetFaction(faction);
    fleet.SetSector(sector);
    // Height is flattened: a position of (120, 35, -40) places the fleet at (120, 0, -40).
    fleet.GetObject().SetLocalPosition(WithY(sectorPosition, 0));
    if (faction.PreferredFormationStyle)
        fleet.SetFleetFormation(engine.GetFleetFormationById(faction.PreferredFormationStyle->UniqueId));
    if (faction.IsPlayerFaction()) {
        engine.OnPlayerFleetCreated(fleet);
        engine.GetCachedFleetSettingsController().ApplyDefaultSettingsToFleet(fleet);
    }
    return fleet;
}

// All the units share one new fleet, and an NPC who already had another is reassigned to it. The
// entries must not be null, and an empty list still creates a fleet. The local faction must exist.
Fleet& CreateFleetForUnits(Ref<Sector> sector, Vector3 sectorPosition, const std::vector<Ref<Unit>>& units) {
    EngineKVO& engine = *EngineKVO::Instance();
    Fleet& fleet =
        CreateAndInitPlayerFleet(*engine.GetLocalFaction(), sector, sectorPosition, *engine.PlayerFleetPrefab);
    for (const Ref<Unit>& unit : units) FindOrCreateNpc(*unit, true).SetFleet(fleet);
    return fleet;
}

void DisbandPlayerFleet(Ref<Fleet> fleet) {
    if (!fleet) return Log::Error("Null fleet");
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine.GetPlayerUnit();
    // When the autopilot flies the player's own ship in this fleet, its pilot seat is emptied
    // before the fleet is destroyed.
    if (playerUnit && UnitExtensions::GetFleet(*playerUnit) == fleet && engine.PlayerUnitAutoPilotEnabled())
        playerUnit->GetComponents()->SetPilotPerson({});
    if (fleet) fleet->SafeDestroy();
}

// Stops the whole fleet, not just this unit: each ship loses throttle and turn, then the orders
// are cleared. The unit itself is halted first, so this works without a fleet too.
void OrderStop(Unit& unit) {
    StopUnit(unit);
    const Ref<Fleet> fleet = FindFleetFromUnit(unit);
    if (!fleet) return;
    for (const Ref<UnitComponentHolder>& ship : fleet->GetShips())
        if (ship && ship->GetUnit()) StopUnit(*ship->GetUnit());
    fleet->ClearOrders();
}

void CancelAutoPilot(Unit& unit) {
    // Must come before the pilot leaves the fleet, since OrderStop finds the fleet through that
    // pilot and could not clear its orders afterwards.
    OrderStop(unit);
    const Ref<NpcPilot> pilot = FindNpcPilot(unit);
    if (!pilot) return;
    pilot->GetPerson()->SetIsPilot(false);
    pilot->SetFleet({});
}

void RemoveAutoPilotController(Ref<NpcPilot> controller) {
    if (!controller) return;
    // The fleet goes first because it is reached through the controller, which the next statement
    // destroys.
    if (controller->GetFleet()) DestroyImmediate(controller->GetFleet()->GetObject());
    DestroyImmediate(controller->GetObject());
}

bool IsPilottedByNpc(const Unit& unit) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    // An empty seat counts as false, as does the local player at the controls.
    return pilot && !pilot->IsLocalPlayer();
}

}  // namespace OrdersHelper
