/*
 * Declares a seeding layer whose work is also open to callers as static functions, for every
 * faction at once or for a single one, so ranking doesn't need an instance of the layer.
 */
#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"
#include "Utils/PriorityQueue.h"

class Faction;
class Person;

// Ranks every faction's people by the ships they fly, best first.
class PromotePilotsFromShipSeeder : public Component, public ISeedingLayer {
    COMPONENT(PromotePilotsFromShipSeeder, Component)

public:
    bool IncludePlayerFaction = false;
    bool AutoCreateLeaderIfNone = true;

    void SeedLayer(WorldBase& world) override;
    static void Seed(bool includePlayerFaction, bool autoCreateLeaderIfNone, bool updateDebugInfo);
    static void AssignRanksForFaction(Faction& faction, bool updateDebugInfo);
    // The caller passes the queue in by reference, so one queue can serve several factions in
    // turn, and this overload lets the caller decide about demotions.
    static void AssignRanksForFaction(Faction& faction, PriorityQueue<Ref<Person>>& personCache, bool updateDebugInfo,
                                      bool allowDemotions);
    static float GetPersonPriority(const Faction& faction, const Person& person);
};
