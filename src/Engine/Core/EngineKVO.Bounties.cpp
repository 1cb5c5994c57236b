/*
 * Keeps the bounties on each person in a map from the person's id to a list, and mirrors the
 * presence of a list in a flag on the person. Additions and removals must change both together,
 * because removal trusts the flag and skips the map when it is off. The queries read the list, and
 * a pilot's death first grants the bounties and then releases them.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Core/EngineKVO.State.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/People/Person.h"

void EngineKVO::AddBountyOnPerson(const Person& person, const std::shared_ptr<FactionBountyItem>& bounty) {
    BountyList& bounties = state->bountiesByPerson[person.UniqueId];
    // Compares pointers, so adding the same item twice keeps one entry, while two separate items
    // with equal contents both stay.
    if (std::ranges::find(bounties, bounty) == bounties.end()) bounties.push_back(bounty);
    person.listedForBounties = true;
}

// Counts people, not bounties. This holds because a list that becomes empty is erased from the
// map.
int EngineKVO::GetTotalBountyPersonTargets() const { return static_cast<int>(state->bountiesByPerson.size()); }

void EngineKVO::RemoveBounty(const std::shared_ptr<FactionBountyItem>& bounty) {
    const std::shared_ptr<FactionBountyItem> removed = bounty;  // the argument may be the list's own entry
    // Matches by address, so a similar bounty on the same person is left alone. A bounty whose
    // person is gone is ignored.
    if (removed->person)
        RemoveBountiesIf(*removed->person, [&](const FactionBountyItem& item) { return &item == removed.get(); });
}

void EngineKVO::RemoveBountiesOnPersonInternal(const Person& person) {
    state->bountiesByPerson.erase(person.UniqueId);
    person.listedForBounties = false;
}

void EngineKVO::RemoveBountiesOnPersonPlacedByFaction(const Person& person, Ref<Faction> faction) {
    RemoveBountiesIf(person, [&](const FactionBountyItem& item) { return item.Source == faction; });
}

// Erases the matching items and, if none remain, the map entry and the flag as well. With three
// bounties of which two match, one stays and the person remains listed.
void EngineKVO::RemoveBountiesIf(const Person& person, const std::function<bool(const FactionBountyItem&)>& matches) {
    if (!person.listedForBounties) return;
    const auto found = state->bountiesByPerson.find(person.UniqueId);
    if (found == state->bountiesByPerson.end()) return;
    std::erase_if(found->second, [&](const auto& item) { return matches(*item); });
    if (!found->second.empty()) return;
    state->bountiesByPerson.erase(found);
    person.listedForBounties = false;
}

// Can be false for a person whose bounty count is above zero, since the count includes invalid and
// worthless items.
bool EngineKVO::HasPersonGotBounty(const Person& person) const {
    return std::ranges::any_of(GetBountiesOnPerson(person),
                               [](const auto& item) { return item->IsValid() && item->Bounty > 0; });
}

int EngineKVO::GetBountyCountOnPilot(const Person& person) const {
    return static_cast<int>(GetBountiesOnPerson(person).size());
}

int EngineKVO::GetBountyValueOnPerson(const Person& person) const {
    // Two bounties of 2,000,000,000 already exceed an int, so the sum is 64 bits wide until the
    // end.
    std::int64_t total = 0;
    for (const auto& item : GetBountiesOnPerson(person)) {
        if (item->IsValid()) total += item->Bounty;
    }
    return SaturateToInt(total);
}

// Returns the first item in list order that has both a sector and a position, which need not be
// the latest sighting.
std::optional<SectorLocation> EngineKVO::GetBountyPilotLastKnownSectorPosition(const Person& person) const {
    for (const auto& item : GetBountiesOnPerson(person)) {
        if (item->LastKnownSector && item->LastKnownSectorPosition)
            return SectorLocation{item->LastKnownSector, *item->LastKnownSectorPosition};
    }
    return std::nullopt;
}

void EngineKVO::NotifyPilotAboutToBeKilled(Person& pilot, Ref<Faction> attackingFaction) {
    ProcessBounties(pilot, attackingFaction);
}

void EngineKVO::ProcessBounties(Person& pilot, Ref<Faction> attackingFaction) {
    // Granting comes first, while the bounties are still listed; after the release there would be
    // nothing to pay out.
    BountyHelper::GrantBounties(pilot, attackingFaction);
    BountyHelper::ReleaseBountiesOnPerson(pilot);
}
