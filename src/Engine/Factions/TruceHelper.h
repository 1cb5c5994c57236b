/*
 * Quotes a price for peace and makes it, with or without payment.
 */
#pragma once

#include "Platform/Scene/Ref.h"

class Faction;
class FactionAIBase;
class Person;

// Peace bought with credits.
namespace TruceHelper {

int CalculateTruceCost(Faction& requestor, const FactionAIBase& factionAI);
void PlayerMakeTruce(Faction& playerFaction, Ref<Person> playerPilot, Faction& otherFaction);
// The cost is a positive sum, charged as given and not worked out again.
void PlayerMakeTruceWithCreditsExchange(Faction& playerFaction, Ref<Person> playerPilot, Faction& otherFaction,
                                        int costToPlayer);

}  // namespace TruceHelper
