#pragma once

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Support/GameTest.h"

// A game with one sector, and the means to people it with factions that think.
class FactionTest : public GameTest {
protected:
    // It builds nothing until told to.
    Faction& AddAIFaction(FactionType type, const std::string& name = "Locals");
    static FactionAIBase& AI(const Faction& faction) { return *faction.GetFactionAI(); }
    // A fleet as the faction's AI would form it.
    static Fleet& AddAIFleet(Faction& faction, const std::vector<std::string>& ships, Sector& sector,
                             FactionStrategy strategy, Vector3 position = {});
    static void Loiter(Fleet& fleet);  // keeps it where it is until something more pressing comes up
    Unit& AddPlayerShip(const std::string& name = "HornetA", Vector3 position = {});
    static UnitClass& UnitClassNamed(const std::string& kindAndName);

    static void Shoot(Unit& target, Unit& attacker, float damage = 5);
    static void Kill(Unit& target, Unit& attacker);

    [[nodiscard]] bool FastForwardUntil(const std::function<bool()>& condition, float seconds);
    static FleetOrderType CurrentOrderType(const Fleet& fleet);
    static std::shared_ptr<PlayerActiveMessage> FindMessage(std::string_view subjectPart);

    Sector& home = AddSector("Home");
};
