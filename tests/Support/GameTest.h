#pragma once

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Support/BootedTest.h"

class Unit;

// A test in a running game whose universe starts empty, with the same random seed every time:
//
//     Sector& home = AddSector("Home");
//     AddPlayer(AddShip("HornetA", home, PlayerFaction()));
//     AddFleet({AddShip("HaulerA", home, AddFaction(), {500, 0, 0})});
//     StepSeconds(2);
//
// No sector is active until there is a player, or Engine().SetActiveSector is called. Hold a Ref to what may die.
class GameTest : public BootedTest {
protected:
    GameTest();

    static Sector& AddSector(const std::string& name = "Sector");
    // Returns the gate in `from`, which lies in the direction of `to` on the map. Connect sectors before anything
    // asks for the jumps between them: the engine remembers its first answer.
    static Wormhole& Connect(Sector& from, Sector& to);

    // A faction without a type has no AI, and does nothing of its own accord.
    static Faction& AddFaction(FactionType type = FactionType::None, const std::string& name = "Strangers");
    Faction& PlayerFaction();

    // By the name of the template. They come fully equipped and charged, without a pilot.
    static Unit& AddUnit(const std::string& kindAndName, Sector& sector, Ref<Faction> faction = {},
                         Vector3 position = {});
    static Unit& AddShip(const std::string& name, Sector& sector, Ref<Faction> faction = {}, Vector3 position = {});
    static Unit& AddStation(const std::string& name, Sector& sector, Ref<Faction> faction = {}, Vector3 position = {});

    static NpcPilot& AddPilot(Unit& ship);
    static Fleet& AddFleet(const std::vector<Ref<Unit>>& ships);  // ships without a pilot get one
    GamePlayer& AddPlayer(Unit& unit);  // at the controls if it is the player's own ship, else aboard

    static CargoClass& CargoClassNamed(const std::string& name);

private:
    Ref<Faction> playerFaction;
};
