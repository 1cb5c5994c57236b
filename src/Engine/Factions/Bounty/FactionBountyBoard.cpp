/*
 * Keeps one board's list of bounties, merging repeat postings so that a faction has at most one
 * item per pilot here. Adding looks for that item first, then creates or tops it up. The removal
 * methods drop the board's share of an item, which lives on while others hold it.
 */
#include "Engine/Factions/Bounty/FactionBountyBoard.h"

DESCRIBE(FactionBountyBoard) {}

std::shared_ptr<FactionBountyItem> FactionBountyBoard::GetExistingBounty(Ref<Person> pilot,
                                                                         Ref<Faction> sourceFaction) const {
    for (const auto& item : bountyItems)
        if (item->person == pilot && item->Source == sourceFaction) return item;
    return nullptr;
}

std::shared_ptr<FactionBountyItem> FactionBountyBoard::AddBounty(Ref<Faction> source, Ref<Person> pilot, int bounty,
                                                                 std::optional<double> timeOfSighting) {
    if (!pilot) {
        Log::Error("AddBounty: required valid pilot");
        return nullptr;
    }
    if (bounty <= 0) return nullptr;

    // A second posting of 500 on an item worth 1000 leaves one item worth 1500, with the newer
    // sighting time.
    std::shared_ptr<FactionBountyItem> item = GetExistingBounty(pilot, source);
    if (!item) {
        item = bountyItems.emplace_back(std::make_shared<FactionBountyItem>());
        item->Source = source;
        item->person = pilot;
    }
    item->Bounty = SaturateToInt(int64_t{item->Bounty} + bounty);
    item->TimeOfLastSighting = timeOfSighting;
    lastChangedTime = Time::Now();
    return item;
}

// Matches by address, so an equal-looking item is not removed. The reference may dangle afterwards
// unless the caller shares ownership.
bool FactionBountyBoard::RemoveBounty(const FactionBountyItem& item) {
    lastChangedTime = Time::Now();
    return std::erase_if(bountyItems, [&](const auto& posted) { return posted.get() == &item; }) > 0;
}

void FactionBountyBoard::RemoveBountyPlacedByFaction(Ref<Faction> source, Ref<Person> onlyOnPerson) {
    std::erase_if(bountyItems, [&](const auto& item) {
        return item->Source == source && (!onlyOnPerson || item->person == onlyOnPerson);
    });
}

void FactionBountyBoard::TrimInvalids() {
    std::erase_if(bountyItems, [](const auto& item) { return !item->IsValid(); });
}
