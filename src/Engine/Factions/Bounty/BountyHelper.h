#pragma once

#include <memory>

#include "Engine/Factions/Bounty/FactionBountyItem.h"

class EngineKVO;
class FactionBountyBoard;

// Every change to a bounty goes through here, which keeps the boards and the engine's register in step.
namespace BountyHelper {
bool IsBountyPlacedOnUnitPilot(const Unit& unit);
int GetTotalBountyPlacedOnFaction(const Faction& targetFaction);
int GetTotalBountyPlacedOnFactionByFaction(const Faction& targetFaction, Faction& placingFaction);
int GetTotalBountyPlacedOnPersonByFaction(Person& person, Faction& placingFaction);
bool CanFactionPlaceBounty(const Faction& faction, int bountyValue);

int RoundBountyToNearest(float bounty);  // towards zero, to a multiple of 500
std::shared_ptr<FactionBountyItem> AddBounty(Ref<Faction> sourceFaction, Ref<FactionBountyBoard> bountyBoard,
                                             Ref<Person> person, int bounty, std::optional<double> timeOfSighting,
                                             bool updateLastKnownPosition);
std::shared_ptr<FactionBountyItem> AddBountyWithRounding(Ref<Faction> sourceFaction,
                                                         Ref<FactionBountyBoard> bountyBoard, Ref<Person> person,
                                                         float bounty, double timeOfSighting,
                                                         bool updateLastKnownPosition);
// The source pays the value now and gets it back if the bounty is released.
void PlaceBountyWithNotifications(Faction& sourceFaction, Ref<FactionBountyBoard> bountyBoard, Person& targetPerson,
                                  int bountyValue);
void UpdateBountyLastKnownPositionAndTime(Person& person);

// Releasing refunds the placer; removing does not.
void ReleaseBountiesOnPerson(Person& person);
void ReleaseBountiesOnFaction(Faction& faction);
void ReleaseBountiesOnPersonPlacedByFaction(Person& person, Faction& placingFaction);
void RemoveBountiesPlacedByFactionOnPerson(Faction& placingFaction, Person& person);
void RemoveBountiesPlacedByFaction(Faction& placingFaction);

void GrantBounties(Person& killedPerson, Ref<Faction> attackerFaction);
void PayOffBountyPlacedByFactionOnFaction(Faction& targetFaction, Faction& placingFaction);
void PayOffBountyPlacedByFactionOnPerson(Person& targetPerson, Faction& placingFaction);
void PayOffBountyItem(std::shared_ptr<FactionBountyItem> item, Faction& payingFaction);
}  // namespace BountyHelper
