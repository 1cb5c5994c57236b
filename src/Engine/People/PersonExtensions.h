#pragma once

#include <string>

#include "Platform/Scene/Ref.h"

class Fleet;
class Person;
class Unit;

// Small questions about a person.
namespace PersonExtensions {

Ref<Fleet> GetFleet(const Person& person);
Ref<Unit> GetRootUnit(const Person& person);
bool IsInCombat(const Person& person);
bool IsLocalFaction(const Person& person);
bool HasBounty(const Person& person);
std::string GetShortNameAndFaction(const Person& person);
std::string GetPilotExtraInfoText(const Person& person);  // kills, deaths and bounty, where there are any

}  // namespace PersonExtensions
