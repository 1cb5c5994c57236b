#pragma once

#include "Platform/Scene/Component.h"

class Faction;

// A bounty that a scenario puts on a person from the start: who offers it, on which board and how much.
struct PersonBountySeedItem {
    RECORD(PersonBountySeedItem);

    Ref<Faction> FactionPlacingBounty;
    Ref<Faction> BountyBoardFaction;  // none for the nearest board
    int Bounty = 0;
    float ProbabilityOfUpdatingLastKnownPosition = 1;
};

// The bounties that an authored person starts a new game with.
class PersonBountySeeder : public Component {
    COMPONENT(PersonBountySeeder, Component)

public:
    std::vector<PersonBountySeedItem> BountyItems;
};
