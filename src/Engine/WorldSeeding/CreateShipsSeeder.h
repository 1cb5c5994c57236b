#pragma once

class Faction;
class Unit;

// Gives the factions of a new universe their first ships.
namespace CreateShipsSeeder {
void ImproveFixedShipFactionRelationsWithDockFaction(Faction& newFaction, Unit& dock);
}
