#pragma once

class Faction;

// The opinions with which the factions of a generated universe start, drawn from their personalities and types.
namespace FactionOpinionSetter {
float GetOpinionBasedOnDifferences(const Faction& faction, const Faction& other);
float GetBaseOpinionTo(const Faction& faction, const Faction& other);
float GetOpinionMultiplier(const Faction& faction, const Faction& other, float opinion);
}  // namespace FactionOpinionSetter
