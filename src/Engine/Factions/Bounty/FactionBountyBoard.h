#pragma once

#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Platform/Scene/Component.h"

// The board on which factions living near a sector's controller post their bounties. Place them through BountyHelper.
class FactionBountyBoard : public Component {
    COMPONENT(FactionBountyBoard, Component)

public:
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value) { faction = value; }
    const std::vector<std::shared_ptr<FactionBountyItem>>& GetBountyItems() const { return bountyItems; }
    float GetLastChangedTime() const { return lastChangedTime; }
    bool HasAnyBounty() const { return !bountyItems.empty(); }
    std::shared_ptr<FactionBountyItem> GetExistingBounty(Ref<Person> pilot, Ref<Faction> sourceFaction) const;

    // Tops up the source's bounty on the pilot when there is one already.
    std::shared_ptr<FactionBountyItem> AddBounty(Ref<Faction> source, Ref<Person> pilot, int bounty,
                                                 std::optional<double> timeOfSighting);
    bool RemoveBounty(const FactionBountyItem& item);
    void RemoveBountyPlacedByFaction(Ref<Faction> source, Ref<Person> onlyOnPerson = {});
    void TrimInvalids();

private:
    Ref<Faction> faction;
    std::vector<std::shared_ptr<FactionBountyItem>> bountyItems;
    float lastChangedTime = 0;
};
