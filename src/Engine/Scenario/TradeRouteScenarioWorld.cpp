/*
 * Reveals all sectors to the player's faction at the start and counts the pirate ships that
 * faction destroys. When the count reaches the requirement, the trigger group's object is
 * activated.
 */
#include "Engine/Scenario/TradeRouteScenarioWorld.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/Units/Unit.h"

DESCRIBE(TradeRouteScenarioWorld) {
    schema.Fields(FIELD(numBlackSailShipsDestroyed), FIELD(PirateFaction), FIELD(RequiredDestroyedShipCount),
                  FIELD(ShipsKilledTrigger));
}

void TradeRouteScenarioWorld::OnNewGame() {
    WorldAdvanced::OnNewGame();
    if (const Ref<Faction> playerFaction = engine->GetLocalFaction()) playerFaction->Intel->DiscoverAllSectors();
}

// The group is started once, at the exact count; later kills only raise the count.
void TradeRouteScenarioWorld::OnUnitKilled(Unit& unit, Ref<Faction> attackerFaction) {
    WorldAdvanced::OnUnitKilled(unit, attackerFaction);
    // Kills without an attacking faction, or by someone other than the player's faction, do not
    // count; the base class has been told of them by then.
    if (!attackerFaction || attackerFaction != engine->GetLocalFaction()) return;
    if (!PirateFaction || unit.GetFaction() != PirateFaction) return;
    // Raised before the comparison, so with the default requirement of 5 the fifth kill itself
    // starts the group.
    ++numBlackSailShipsDestroyed;
    if (numBlackSailShipsDestroyed != RequiredDestroyedShipCount) return;
    if (ShipsKilledTrigger)
        ShipsKilledTrigger->GetObject().SetActive(true);
    else
        Log::Warning("The trade route scenario has no trigger to start after {0} pirate kills",
                     RequiredDestroyedShipCount);
}
