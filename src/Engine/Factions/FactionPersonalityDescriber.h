#pragma once

#include <string>

class Faction;

// Sums up a faction's virtue and aggression in one word.
namespace FactionPersonalityDescriber {
std::string GetDescription(const Faction& faction);
}
