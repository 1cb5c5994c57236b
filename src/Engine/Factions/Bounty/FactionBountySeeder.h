#pragma once

class Faction;
class Unit;

// Posts the bounties with which a new universe starts. Nobody pays for them.
namespace FactionBountySeeder {
void Seed(Faction& faction, float probabilityMultiplier);
int GetBountyValue(int referenceValue, float randomPower);  // a larger power favours the minimum
int GetBountyValueToPlaceOnUnit(const Unit& unit);
}  // namespace FactionBountySeeder
