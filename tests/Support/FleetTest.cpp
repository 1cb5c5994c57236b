/*
 * Builds a small universe for fleet tests and drives it. The constructor makes the sector before
 * the two factions, then lets both discover it. A test launches ships as one fleet, queues orders
 * on it, and steps the application until a condition holds or the play time is used up. Without a
 * call to Watch no sector is active here, and time then passes in longer frames.
 */
#include "Support/FleetTest.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/AI/DistanceSettings.h"
#include "Engine/Units/Unit.h"

FleetTest::FleetTest()
    : home(AddSector("Home")), us(AddFaction(FactionType::None, "Us")), them(AddFaction(FactionType::None, "Them")) {
    for (Faction* faction : {&us, &them}) faction->Intel->DiscoverSector(home);
}

Fleet& FleetTest::Launch(const std::vector<std::string>& ships, Vector3 position, Ref<Faction> faction,
                         Ref<Sector> sector) {
    // `position` is a copy, so shifting it along x is the caller's no concern: three ships
    // launched at the origin stand at x = 0, 70 and 140.
    std::vector<Ref<Unit>> units;
    for (const std::string& name : ships) {
        units.push_back(AddShip(name, sector ? *sector : home, faction ? faction : Ref(us), position));
        position.x += 70;
    }
    return AddFleet(units);
}

void FleetTest::RevealAll(Faction& faction) {
    faction.Intel->DiscoverEverything();
    // Discovery comes first; the cached paths and trader targets are dropped after it, since they
    // may rest on what the faction knew before.
    faction.Intel->EnterAllWormholes(false);
    faction.Intel->InvalidateCachedPaths();
    faction.InvalidateTraderTargets();
    faction.DiscoverAllFactions();
}

Unit& FleetTest::AddContainer(Sector& sector, const std::string& cargo, int quantity, Vector3 position) {
    const Ref<Cargo> container =
        Unit::CreateCargoItem(CargoClassNamed(cargo), *Engine().CargoContainerPrefab, quantity, sector, position);
    container->Expires = false;
    return *container->GetUnit();
}

void FleetTest::Watch(Sector& sector) {
    Engine().SetActiveSector(sector);
    Engine().MoveCamera(sector.ToWorldPosition({0, 100, 0}));
}

void FleetTest::EnqueueMove(Fleet& fleet, Sector& sector, Vector3 position) {
    Enqueue<MoveToOrder>(fleet).Target = SectorTarget::FromSectorPosition(sector, position);
}

std::string FleetTest::Status(const Fleet& fleet) {
    return fleet.GetActiveOrder() ? fleet.GetActiveOrder()->GetStatusText(us) : "No order";
}

bool FleetTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // An active sector runs physics and gets short frames, twenty to a second of play; with none
    // active the longest frame gets through the time in fewer steps.
    const float frame = Engine().GetActiveSector() ? 0.05f : Time::LongestFrame;
    // The condition is asked before each step, so one that already holds costs no play time.
    for (const float end = Time::Now() + seconds; Time::Now() < end; application.Step(frame))
        if (condition()) return true;
    return false;
}

bool FleetTest::RunOrders(Ref<Fleet> fleet, float seconds) {
    // The Ref is tested first because a fleet may cease to exist during the run; one that is gone
    // counts as done with its orders.
    return RunUntil([&] { return !fleet || !fleet->HasAnyOrders(); }, seconds);
}

float FleetTest::PerShip() { return GameSettings::Current().distanceSettings->VeryBasicFleetRadiusCalculationPerUnit; }
