/*
 * Starts an empty world and fills it from the content's templates as a test asks. Sectors come
 * first, since units are spawned into one; a fleet is then built from units, taking its sector and
 * faction from the first ship. AddPlayer comes after the unit that the player is to fly or board.
 * The player's faction is kept between calls, so its ships and the player share one.
 */
#include "Support/GameTest.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Sectors/SectorPositioner.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Units/Unit.h"

GameTest::GameTest() {
    StartScene("from: Scenes/_World");
    // An exception, because gtest's ASSERT macros cannot be used in a constructor; gtest reports
    // it as a failure of the test.
    if (EngineKVO::LoadFailed()) throw std::runtime_error("The empty world failed to start");
    CurrentWorld().SetObjectiveState(ScenarioState::Playing);
    // With retiring and spawning off, the factions stay those that the test itself adds.
    CurrentWorld().AllowFactionRetire = false;
    Engine().SetFactionSpawningEnabled(false);
}

Sector& GameTest::AddSector(const std::string& name) {
    Sector& sector = *Instantiate(*Settings().LoadGameScenePrefab);
    const float place = static_cast<float>(Engine().GetSectors().size());
    sector.GetObject().SetName(name);
    sector.Name = name;
    // The places lie on a curve: 1, 2 and 3 give (100, 10), (200, 40) and (300, 90) in x and z. No
    // three are in line, so seen from one sector each of the others has a direction of its own,
    // which matters to the gates that Connect turns towards them.
    sector.MapPosition = {place * 100, 0, place * place * 10};
    sector.Init();
    SectorPositioner::PositionSectors(Engine().GetSectors(), *Settings().universeBoundsSettings);
    return sector;
}

Wormhole& GameTest::Connect(Sector& from, Sector& to) {
    Wormhole& near = *AddUnit("Space/Wormhole", from).GetWormholeComponent();
    Wormhole& far = *AddUnit("Space/Wormhole", to).GetWormholeComponent();
    near.TargetGate = far;
    far.TargetGate = near;
    // Both links are set before this loop, so neither gate is set up while its partner still lacks
    // a target.
    for (Wormhole* gate : {&near, &far}) {
        gate->InitGateTargets();
        gate->AutoTransformGate(true, true);
    }
    return near;
}

Faction& GameTest::AddFaction(FactionType type, const std::string& name) {
    Faction& faction = *Instantiate(*Game().GenericFactionPrefab);
    faction.GetObject().SetName(name);
    faction.Name = name;
    faction.factionType = type;
    faction.Init();
    faction.CreateOrInitFactionAIIfNeeded();
    // A faction starts with money; a test that counts credits must allow for these or set its own
    // sum.
    faction.SetCredits(100'000);
    return faction;
}

Faction& GameTest::PlayerFaction() {
    // Made at the first call and handed to the world as well as kept here; later calls return the
    // same faction.
    if (!playerFaction) playerFaction = CurrentWorld().PlayerFaction = AddFaction(FactionType::Player, "Frontier");
    return *playerFaction;
}

Unit& GameTest::AddUnit(const std::string& kindAndName, Sector& sector, Ref<Faction> faction, Vector3 position) {
    // Require is given the whole path: AddShip with "HornetA" asks for
    // "Prefabs/WorldData/Units/Ships/HornetA".
    Unit& prefab = *Content::Require<Unit>("Prefabs/WorldData/Units/" + kindAndName);
    Unit& unit = *WorldHelper::SpawnUnitAndInstallComponents(prefab, sector, position, true, false);
    unit.SetFaction(faction);
    if (unit.GetComponents()) unit.GetComponents()->FullyRechargeComponents();
    return unit;
}

Unit& GameTest::AddShip(const std::string& name, Sector& sector, Ref<Faction> faction, Vector3 position) {
    return AddUnit("Ships/" + name, sector, faction, position);
}

Unit& GameTest::AddStation(const std::string& name, Sector& sector, Ref<Faction> faction, Vector3 position) {
    return AddUnit("Stations/" + name, sector, faction, position);
}

NpcPilot& GameTest::AddPilot(Unit& ship) {
    Person& person = *WorldHelper::SpawnRandomizedPerson(*Engine().GenericPilotPrefab);
    person.SetFaction(ship.GetFaction());
    return *WorldHelper::SpawnNpcFromForPerson(person, ship.GetComponents());
}

Fleet& GameTest::AddFleet(const std::vector<Ref<Unit>>& ships) {
    Fleet& fleet = *Instantiate(*Engine().GenericFleetPrefab);
    // at() throws on an empty list, so front() below is reached only when there is a ship.
    fleet.SetSector(ships.at(0)->GetSector());
    fleet.Init();
    fleet.SetFaction(ships.front()->GetFaction());
    // A pilot already in the ship is kept and moved to this fleet; AddPilot is called only for a
    // ship that has none.
    for (const Ref<Unit>& ship : ships) (ship->GetNpcPilot() ? *ship->GetNpcPilot() : AddPilot(*ship)).SetFleet(fleet);
    // Must follow the loop: until the pilots have joined, the fleet has no leader whose ship could
    // give the position.
    fleet.SetPositionToLeaderShipPosition();
    return fleet;
}

GamePlayer& GameTest::AddPlayer(Unit& unit) {
    CurrentWorld().PlayerFaction = PlayerFaction();
    GamePlayer& player = *CurrentWorld().SpawnNewPlayer();
    Engine().SetLocalPlayer(player);
    PlayerFaction().SetLeaderPerson(player.GetPerson());
    PlayerFaction().CreateStatsIfNull();
    // The player's own ship is taken over through the engine. In another faction's ship the person
    // is merely put aboard, and the interface is then set from the player's status in a separate
    // call.
    if (unit.IsOwnedByPlayer()) {
        Engine().ChangePlayerUnit(unit);
    } else {
        player.GetPerson()->SetCurrentUnit(unit);
        View().SetUIFromPlayerStatus();
    }
    return player;
}

CargoClass& GameTest::CargoClassNamed(const std::string& name) {
    return *Content::Require<CargoClass>("Prefabs/WorldData/CargoClasses/" + name);
}
