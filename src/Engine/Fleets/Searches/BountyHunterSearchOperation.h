#pragma once

#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Platform/Scene/Component.h"

class ActiveBountyHunterOrder;
class Faction;
class Person;
struct FactionBountyItem;

// Reads the bounty boards of the factions that a hunter knows, for the best mix of reward, odds and distance.
class BountyHunterSearchOperation : public CandidateListSearch<Ref<Faction>> {
public:
    void Initialise(ActiveBountyHunterOrder& hunter);
    Ref<Person> GetResult() const { return bestPerson; }
    static float GetBountyScore(int bounty, float odds, int jumps, float greed);

private:
    float GetItemsPerSecond() const override;
    void ProcessNextItem() override;
    std::optional<float> GetOddsIfHuntable(const FactionBountyItem& bounty) const;
    bool IsInRange(const FactionBountyItem& bounty) const;

    Ref<ActiveBountyHunterOrder> order;
    Ref<Person> bestPerson;
    float bestTargetScore = 0;
};
