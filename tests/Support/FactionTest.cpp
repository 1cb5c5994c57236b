/*
 * Builds AI factions, their fleets and a player's ship around one home sector, and gives tests
 * direct ways to hurt units, pass time and look at orders and messages. A faction must get its AI
 * through AddAIFaction before AddAIFleet can use it. Fleets are formed by that AI's own calls,
 * with the strategy chosen by the test.
 */
#include "Support/FactionTest.h"

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Strings.h"

Faction& FactionTest::AddAIFaction(FactionType type, const std::string& name) {
    Faction& faction = AddFaction(type, name);
    // Creates the AI that the AI() call below dereferences.
    faction.CreateOrInitFactionAIIfNeeded();
    faction.ChangeHomeSector(home);
    faction.SetSpawnTimeToCurrent();
    // Puts the next spawn out of reach; a test that wants units built sets an earlier time.
    AI(faction).NextUnitSpawnTime = MaxFloat;
    return faction;
}

Fleet& FactionTest::AddAIFleet(Faction& faction, const std::vector<std::string>& ships, Sector& sector,
                               FactionStrategy strategy, Vector3 position) {
    std::vector<Ref<Unit>> units;
    // The count is read before the new ship joins, so ships stand 100 apart to the right: the
    // first at the position itself, the third at 200.
    for (const std::string& name : ships)
        units.push_back(AddShip(name, sector, faction, position + Axis::Right * (100.f * units.size())));

    FactionAIBase& ai = AI(faction);
    Fleet& fleet = *ai.CreateFleetAndNpcPilotsForUnits(ai.GetFleetPrefab(), ai.GetPilotPrefab(), units);
    fleet.FleetStrategy = strategy;
    fleet.UpdateSimpleCombatRating();
    ai.SetFleetSettings(fleet);
    ai.UpdateFleetHomeBase(fleet);
    return fleet;
}

void FactionTest::Loiter(Fleet& fleet) {
    WaitOrder& order = FleetCommands::NewOrder<WaitOrder>();
    order.WaitTime = 1000;
    order.Priority = OrderPriority::Routine;
    fleet.SetOrder(order);
}

Unit& FactionTest::AddPlayerShip(const std::string& name, Vector3 position) {
    Unit& ship = AddShip(name, home, PlayerFaction(), position);
    AddPlayer(ship);
    return ship;
}

UnitClass& FactionTest::UnitClassNamed(const std::string& kindAndName) {
    return *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/" + kindAndName);
}

// Goes through the normal damage path with the attacker and its faction named, whereas Kill takes
// no amount and also destroys the target's children.
void FactionTest::Shoot(Unit& target, Unit& attacker, float damage) {
    DamageType hit;
    hit.Damage = damage;
    target.GetDestructable()->ApplyDamage(attacker.GetObject().GetPosition(), attacker.GetFaction(), attacker,
                                          DamageDirectType::Direct, hit);
}

void FactionTest::Kill(Unit& target, Unit& attacker) {
    target.GetDestructable()->KillUnitAndChildren(attacker, attacker.GetFaction(), DamageDirectType::Direct);
}

bool FactionTest::FastForwardUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked only every half second, so one that holds for less can be missed.
    // The wait may also run over: a limit of 1.2 allows three steps, 1.5 seconds in all.
    for (float waited = 0; waited < seconds && !condition(); waited += 0.5f) FastForward(0.5f);
    return condition();
}

FleetOrderType FactionTest::CurrentOrderType(const Fleet& fleet) {
    const Ref<FleetOrder> order = fleet.GetCurrentOrNextOrder();
    // A fleet without orders reads as None, so callers can compare without a null check.
    return order ? order->GetOrderType() : FleetOrderType::None;
}

// Returns the first match in the order of the player's list, or null when no subject contains the
// text.
std::shared_ptr<PlayerActiveMessage> FactionTest::FindMessage(std::string_view subjectPart) {
    for (const auto& message : Engine().GetLocalPlayer()->GetMessages())
        if (Strings::Contains(message->GetSubjectText(), subjectPart)) return message;
    return nullptr;
}
