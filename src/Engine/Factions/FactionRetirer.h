#pragma once

#include <string>

class Faction;

// Takes a faction that has lost everything out of the game. What it still owned is left ownerless.
namespace FactionRetirer {
bool ShouldRetireFaction(Faction& faction);
bool IsFactionOldEnoughToRetire(const Faction& faction);
bool EnoughTimeSinceNoBuiltUnits(const Faction& faction);
void RetireFaction(Faction& faction);
bool ShouldShowFactionRetireMessage(const Faction& faction);
void CreateFactionRetireMessage(const Faction& faction);
std::string GetFactionRetiresSubject(const Faction& faction);
}  // namespace FactionRetirer
