#include "Engine/Core/EngineKVO.h"

#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.Modules.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/INotices.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/UnitOutOfBoundsValidator.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"

namespace {

constexpr float WormholeProbeLength = 20;

// How many entries of a list to visit this frame so that each comes round about once per interval.
int VisitsThisFrame(std::size_t listSize, float preferredInterval) {
    if (Time::Delta() == 0) return 0;
    const int count = static_cast<int>(listSize);
    const int visits = ToInt(Time::GetScale() * (static_cast<float>(count) / preferredInterval / (1 / Time::Delta())));
    return visits > count ? count : std::max(visits, 1);
}

template <class T>
int NextByRemainder(int cursor, const std::vector<T>& list) {
    return (cursor + 1) % static_cast<int>(list.size());
}

template <class T>
int NextOrFirst(int cursor, const std::vector<T>& list) {
    return cursor + 1 < std::ssize(list) ? cursor + 1 : 0;
}

bool IsInactiveSector(Ref<Sector> sector) { return sector && !sector->IsActive(); }

}  // namespace

void EngineKVO::OnUpdate() {
    if (IsPaused()) return;
    ElapsedTimeAsPilot = IsPlayerPilot() ? ElapsedTimeAsPilot + Time::Delta() : 0;
    if (!world || !world->HasInitialised() || world->LoadFailed) return;

    if (localPlayer) UpdateLocalPlayer();
    UpdateModules();
    if (CanPlayerEnterWormholeAutomatically()) {
        const SceneObject& ship = GetPlayerUnit()->GetObject();
        CheckPlayerUnitWormholeCollision(ship.GetPosition(), ship.GetForward(), WormholeProbeLength);
    }
    if (!localPlayer || Time::Now() > playerCombatTimeout) playerInCombat = false;
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->UpdateWhileHidden();

    UpdateInactiveUnits();
    UpdateInactiveFleets();
    UpdateInactiveGroupSpawners();
    CleanupEmptyFleets();
    ScenarioElapsedTime += Time::Delta();
    CleanupDestroyedUnits();
}

void EngineKVO::UpdateLocalPlayer() {
    const Ref<Unit> unit = GetPlayerUnit();
    const Ref<Faction> faction = GetLocalFaction();
    if (unit && unit->IsValidAndNotDestroyed() && unit->IsOwnedByPlayer() && !unit->IsStatic())
        MovePlayerUnitBackWhenTooFarOutOfBounds(*unit);
    if (faction) modules->PlayerRelations.SyncFor(*faction);
    if (IsPlayerPilot() && unit->GetSector() && unit->GetSector() != activeSector) MovePlayerUnitWhenInactive(*unit);

    const Ref<Unit> carrier = GetPlayerRootUnit();
    if (faction && carrier && UnitExtensions::IsShip(*carrier) && !carrier->IsOwnedByPlayer())
        faction->Intel->DiscoverUnit(carrier, true);
}

void EngineKVO::MovePlayerUnitBackWhenTooFarOutOfBounds(Unit& unit) {
    const Vector3 position = unit.GetSectorPosition();
    if (UnitOutOfBoundsValidator::IsLocalPositionWithinBounds(position)) return;

    const Vector3 outward = Normalized(position);
    if (const Ref<UnitComponentHolder> ship = unit.GetComponents()) ship->CancelFiringOnAllTurrets();
    unit.GetObject().SetLocalRotation(LookRotation(-outward));
    unit.GetObject().SetLocalPosition(outward *
                                      GetGameSettings().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound);
    unit.RemoveForcesAndControlInputs();
    unit.OnMoved();
    hudCamera->ResetOrientation();
    if (!activeSector) return;
    Notices::Show("You cannot go that way", 0.1f);
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->Fade(ViewFade::Short);
}

// Outside the active sector there is no physics, so the ship is moved by as much as its engine would have.
void EngineKVO::MovePlayerUnitWhenInactive(Unit& unit) {
    if (Time::Delta() == 0) return;
    UnitComponentHolder& ship = *unit.GetComponents();
    const Ref<UnitEngineComponent> drive = ship.EngineComponent;
    if (ship.GetEngineThrottle() <= 0 || !drive || !drive->IsPoweredAndEnergySupplied())
        return ship.SetLastKnownVelocity({});

    const float impulse = drive->CalculateRelativeForceAndReduceCapacitor(true, Time::Delta());
    const float distance = UnitEngineClass::CalculateMaxSpeed(impulse, unit.GetUnitClass()->Drag, unit.Mass);
    const Vector3 origin = GetLocalPlayerWorldPosition();
    const Vector3 step = DirectionFromYaw(unit.GetObject().GetEulerAngles().y) * distance;
    unit.GetObject().Translate(step);
    if (UnitExtensions::IsPullingUnit(unit)) ship.GetTractorTurret()->GetTractorTarget()->GetObject().Translate(step);
    unit.UpdateGasCloud();
    if (CanPlayerEnterWormholeAutomatically())
        CheckPlayerUnitWormholeCollision(origin, Normalized(step), Length(step) + WormholeProbeLength);
    ship.SetLastKnownVelocity(step / Time::Delta());
}

void EngineKVO::UpdateModules() {
    modules->TraderHeatmap.Update();
    modules->Asteroids.Update();
    modules->Wormholes.Update();
    modules->Captures.Update();
    modules->Ditching.Update();
    modules->DitchedUnits.Update();
    modules->FloatingCargo.Update();
}

// As IsInactiveSector, without reading the sector, which a large universe seldom keeps in the caches from one unit's
// turn to the next. A sector's engine is the one that was current when the sector began, or none: while only one
// engine lives, that is this one, or none, or one that is gone, and then no sector but this engine's active one can be
// active, and that one only if it says so itself.
bool EngineKVO::IsInactive(const Ref<Sector>& sector) const {
    if (LiveEngines != 1) return IsInactiveSector(sector);
    return sector && !(sector == activeSector && activeSector->IsActive());
}

int EngineKVO::GetInactiveUnitUpdateCount() const {
    return VisitsThisFrame(updatableUnits.size(), GetPerformanceSettings().PreferredTimeBetweenUnitUpdates);
}

int EngineKVO::GetInactiveGroupUpdateCount() const {
    return VisitsThisFrame(fleets.size(), GetPerformanceSettings().PreferredTimeBetweenGroupUpdates);
}

void EngineKVO::UpdateInactiveUnits() {
    if (updatableUnits.empty()) return;
    for (int visits = GetInactiveUnitUpdateCount(); visits > 0; --visits) {
        curInactiveUnitIndex = NextOrFirst(curInactiveUnitIndex, updatableUnits);
        RequestUnitsAhead(curInactiveUnitIndex);
        const Ref<Unit> unit = updatableUnits[curInactiveUnitIndex];
        if (unit && IsInactive(unit->GetSectorRef()) && unit->GetComponents()) unit->GetComponents()->Tick();
    }
}

// A large universe keeps few of its units in the caches from one turn to the next, and each tick begins with a chain
// of misses: the unit's entry, the unit, the entries of its holder and sector, those objects, the holder's lists of
// equipment, the entries of its pilot's person, repair unit and factory and those objects, then the pilot's entry,
// the pilot, its fleet's entry, the fleet, the entry of the fleet's order, the fleet's place and route, and the order,
// and beside them, for a pilot with a target, its line of combat, the target's entry, hot line and place, and the
// entry and the object of its combat navigator;
// and, while the holder has equipment to charge, the pieces it will charge, its capacitor and the capacitor's class;
// and a ship that moves, as most do out of sight, tells its collider, whose line the unit's object names, and the
// collider its world, which notes it among its moved entries.
// Each step of the chain is asked for one unit further ahead than the next, so that by a unit's turn all of it has
// arrived, while the ticks in between do their work; a step reads only what the steps before it asked for, since a
// read of what it asks for itself would wait there and then. So the pilot's cargo collector, which its lines say
// whether to ask for, is asked for a unit after them. The last step is asked for a unit ahead too: a unit's own turn
// ticks its equipment before its pilot, which is too short a while for a trip to memory.
void EngineKVO::RequestUnitsAhead(int index) const {
    const int count = static_cast<int>(updatableUnits.size());
    const auto ahead = [&](int distance) -> const Ref<Unit>& { return updatableUnits[(index + distance) % count]; };
    const auto holderAhead = [&](int distance) -> const UnitComponentHolder* {
        const Unit* unit = ahead(distance).Get();
        return unit ? unit->GetComponents().Get() : nullptr;
    };
    const auto fleetAhead = [&](int distance) -> Ref<Fleet>& {
        return fleetsAhead[static_cast<unsigned>(index + distance) % FleetsAheadRing];
    };
    ahead(12).RequestEntry();
    if (const Unit* unit = ahead(11).Get()) unit->RequestTickFields();
    if (const Unit* unit = ahead(10).Get()) unit->RequestTickEntries();
    if (const Unit* unit = ahead(9).Get()) unit->RequestTickObjects();
    if (const Unit* unit = ahead(8).Get()) unit->RequestMoveWatcher();
    if (const UnitComponentHolder* holder = holderAhead(8)) {
        holder->RequestEquipmentLists();
        holder->RequestTickEntries();
    }
    if (const UnitComponentHolder* holder = holderAhead(7)) holder->RequestTickObjects();
    for (int step = 0; step < 2; ++step)
        if (const Unit* unit = ahead(7 - step).Get()) unit->RequestMoveWatcherReads(step);
    const UnitComponentHolder* holder6 = holderAhead(6);
    if (holder6) holder6->RequestRechargeObjects();
    if (const Person* person = holder6 ? holder6->GetPilotPerson().Get() : nullptr)
        person->GetNpcPilot().RequestEntry();
    const UnitComponentHolder* holder5 = holderAhead(5);
    if (holder5) holder5->RequestCapacitorClass();
    const Person* person5 = holder5 ? holder5->GetPilotPerson().Get() : nullptr;
    if (const NpcPilot* pilot = person5 ? person5->GetNpcPilot().Get() : nullptr) pilot->RequestTickFields();
    const auto fighterAhead = [&](int distance) -> Ref<NpcPilot>& {
        return fightersAhead[static_cast<unsigned>(index + distance) % FleetsAheadRing];
    };
    const UnitComponentHolder* holder4 = holderAhead(4);
    const Person* person4 = holder4 ? holder4->GetPilotPerson().Get() : nullptr;
    const NpcPilot* pilot = person4 ? person4->GetNpcPilot().Get() : nullptr;
    fleetAhead(4) = pilot ? pilot->GetFleet() : nullptr;
    fighterAhead(4) = pilot && pilot->GetCombatTarget().GetInstanceId() != 0 ? pilot : nullptr;
    if (pilot) {
        pilot->RequestCloakingReads(*holder4);
        pilot->GetFleet().RequestEntry();
        pilot->RequestCargoCollectorWhenDue();
        pilot->RequestCombatLineWhenFighting();
    }
    if (const Fleet* fleet = fleetAhead(3).Get()) fleet->RequestPilotReads();
    if (const NpcPilot* fighter = fighterAhead(3).Get()) {
        fighter->RequestCombatReads();
        fighter->RequestLauncherToLoad(0);
    }
    if (const Fleet* fleet = fleetAhead(2).Get()) fleet->RequestPilotEntries();
    if (const NpcPilot* fighter = fighterAhead(2).Get()) {
        fighter->RequestCombatObjects();
        fighter->RequestLauncherToLoad(1);
    }
    if (const Fleet* fleet = fleetAhead(1).Get()) fleet->RequestPilotObjects();
    if (const NpcPilot* fighter = fighterAhead(1).Get()) fighter->RequestLauncherToLoad(2);
}

// The same for the fleets, each of whose ticks begins with the fleet, its leader, its running order and its target,
// and goes on to the running order's check of its own target and, further ahead, to what the tick reads of the
// fleet's ships.
void EngineKVO::RequestFleetsAhead(int index) const {
    const int count = static_cast<int>(fleets.size());
    // The fleets from one to eight turns ahead, each looked up once, and the entry of the ninth.
    std::array<const Fleet*, 9> ahead{};
    int at = index % count;
    for (std::size_t distance = 1; distance < ahead.size(); ++distance) {
        if (++at >= count) at -= count;
        ahead[distance] = fleets[at].Get();
    }
    fleets[at + 1 < count ? at + 1 : 0].RequestEntry();
    Fleet::RequestShipsAhead(ahead.data(), fleetsAheadCheckingHolds);
    if (const Fleet* fleet = ahead[5]) fleet->RequestTickFields();
    if (const Fleet* fleet = ahead[4]) fleet->RequestTickEntries();
    if (const Fleet* fleet = ahead[3]) fleet->RequestTickObjects();
    if (const Fleet* fleet = ahead[2]) fleet->RequestTickTargets();
    const auto orderAhead = [&](std::size_t distance) -> const ActiveFleetOrder* {
        return ahead[distance] ? ahead[distance]->GetActiveOrder().Get() : nullptr;
    };
    if (const ActiveFleetOrder* order = orderAhead(3)) order->RequestTargetRecords();
    if (const ActiveFleetOrder* order = orderAhead(2)) order->RequestTargetEntries();
    if (const ActiveFleetOrder* order = orderAhead(1)) order->RequestTargetObjects();
}

void EngineKVO::UpdateInactiveFleets() {
    // A tick can disband fleets, down to the last one.
    for (int visits = GetInactiveGroupUpdateCount(); visits > 0 && !fleets.empty(); --visits) {
        curInactiveFleetIndex = NextByRemainder(curInactiveFleetIndex, fleets);
        RequestFleetsAhead(curInactiveFleetIndex);
        const Ref<Fleet> fleet = fleets[curInactiveFleetIndex];
        if (fleet && IsInactive(fleet->GetSectorRef())) fleet->Tick();
    }
}

void EngineKVO::UpdateInactiveGroupSpawners() {
    if (FleetSpawners.empty()) return;
    curInactiveFleetSpawnerIndex = NextByRemainder(curInactiveFleetSpawnerIndex, FleetSpawners);
    const Ref<FleetSpawner> spawner = FleetSpawners[curInactiveFleetSpawnerIndex];
    if (!spawner)
        FleetSpawners.erase(FleetSpawners.begin() + curInactiveFleetSpawnerIndex);
    else if (IsInactiveSector(spawner->GetSector()))
        spawner->Tick();
}

void EngineKVO::CleanupEmptyFleets() {
    if (fleets.empty()) return;
    badGroupCheckIndex = NextOrFirst(badGroupCheckIndex, fleets);
    const Ref<Fleet> fleet = fleets[badGroupCheckIndex];
    if (!fleet)
        fleets.erase(fleets.begin() + badGroupCheckIndex);
    else if (IsFleetNeedingDestruction(*fleet))
        fleet->SafeDestroy();
}

bool EngineKVO::IsFleetNeedingDestruction(Fleet& fleet) const {
    return fleet.GetNpcPilots().empty() && fleet.Settings->DestroyWhenNoPilots;
}

void EngineKVO::RegisterDestroyedUnit(Unit& unit) {
    destroyedUnitsToCleanup.push_back(unit);
    NotifyUnitDestroyed(unit);
}

void EngineKVO::DeregisterDestroyedUnit(Ref<Unit> unit) { std::erase(destroyedUnitsToCleanup, unit); }

void EngineKVO::CleanupDestroyedUnits() {
    // Removing a unit can destroy others, which join the list.
    for (std::size_t i = 0; i < destroyedUnitsToCleanup.size();) {
        const Ref<Unit> unit = destroyedUnitsToCleanup[i];
        if (unit && !unit->IsDestroyedUnitReadyToCleanup()) {
            ++i;
            continue;
        }
        destroyedUnitsToCleanup.erase(destroyedUnitsToCleanup.begin() + i);
        if (unit) unit->SafeDestroy();
    }
}
