#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class Person;

// Picks a leader from among a faction's people.
namespace FactionLeaderPicker {
Ref<Person> PickBasedOnRank(const Faction& faction);
Ref<Person> PickBasedOnShipSize(const Faction& faction);
}  // namespace FactionLeaderPicker
