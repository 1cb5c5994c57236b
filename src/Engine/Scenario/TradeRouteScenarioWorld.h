#pragma once

#include "Engine/Scenario/WorldAdvanced.h"

class Faction;
class TriggerGroup;
class Unit;

// The trade route scenario: the whole map is known from the start, and once the player's faction has destroyed
// enough pirate ships a scripted trigger group starts.
class TradeRouteScenarioWorld : public WorldAdvanced {
    COMPONENT(TradeRouteScenarioWorld, WorldAdvanced)

public:
    Ref<Faction> PirateFaction;  // whose losses count
    int RequiredDestroyedShipCount = 5;
    Ref<TriggerGroup> ShipsKilledTrigger;  // activated when the count reaches the requirement

    int GetNumBlackSailShipsDestroyed() const { return numBlackSailShipsDestroyed; }
    void SetNumBlackSailShipsDestroyed(int value) { numBlackSailShipsDestroyed = value; }

protected:
    void OnNewGame() override;
    void OnUnitKilled(Unit& unit, Ref<Faction> attackerFaction) override;

private:
    int numBlackSailShipsDestroyed = 0;
};
