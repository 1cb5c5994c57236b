#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class Person;

// Answers a hail for whichever pilot of an AI faction is called.
class DynamicCommsHandler {
public:
    Ref<Faction> GetOwnerFaction() const { return ownerFaction; }
    void SetOwnerFaction(Ref<Faction> value) { ownerFaction = value; }
    Ref<Person> GetOwnerPilot() const { return ownerPilot; }
    void SetOwnerPilot(Ref<Person> value) { ownerPilot = value; }

private:
    Ref<Faction> ownerFaction;
    Ref<Person> ownerPilot;
};
