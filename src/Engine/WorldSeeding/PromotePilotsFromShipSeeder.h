#pragma once

class Faction;

// Ranks a faction's pilots by the ships they fly.
namespace PromotePilotsFromShipSeeder {
void AssignRanksForFaction(Faction& faction, bool updateDebugInfo);
}
