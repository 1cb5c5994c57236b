/*
 * Goes through the bounty boards of factions that the hunter's faction has relations with and
 * keeps the wanted person with the highest score. Initialise queues the factions, and each
 * ProcessNextItem call handles one board. A bounty must pass GetOddsIfHuntable and then IsInRange
 * before GetBountyScore ranks it. The result stays empty when no bounty qualifies.
 */
#include "Engine/Fleets/Searches/BountyHunterSearchOperation.h"

#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/AICombatProbabilityCalculator.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Unit.h"

void BountyHunterSearchOperation::Initialise(ActiveBountyHunterOrder& hunter) {
    order = hunter;
    // bestTargetScore needs no reset, because ProcessNextItem compares with it only once
    // bestPerson is set.
    bestPerson = {};
    searchItems.clear();
    if (const Ref<Faction> ours = hunter.GetFleet()->GetFaction()) {
        for (const auto& attitude : ours->GetRelations()) {
            const Ref<Faction> known = attitude->TargetFaction;
            if (known && known->GetBountyBoard() && known->GetBountyBoard()->HasAnyBounty())
                searchItems.push_back(known);
        }
    }
    OnItemsQueued();
}

float BountyHunterSearchOperation::GetItemsPerSecond() const {
    return GameSettings::Current().performanceSettings->AIBountyHunterSearchSearchesPerSecond;
}

void BountyHunterSearchOperation::ProcessNextItem() {
    const Ref<Faction> poster = TakeNextItem();
    const Fleet& fleet = *order->GetFleet();
    // Checked for every board, because the helpers below dereference the fleet's faction and
    // sector unchecked.
    if (!fleet.GetFaction() || !fleet.GetSector() || !poster || !poster->GetBountyBoard()) return;
    for (const auto& bounty : poster->GetBountyBoard()->GetBountyItems()) {
        if (!bounty->IsValid() || !order->IsTargetPilotValid(bounty->person)) continue;
        const std::optional<float> odds = GetOddsIfHuntable(*bounty);
        // The order matters: GetOddsIfHuntable has ruled out a bounty without a last known sector
        // before IsInRange uses that sector.
        if (!odds || !IsInRange(*bounty)) continue;
        const int jumps = fleet.GetSector()->GetJumpDistanceTo(*bounty->person->GetSector());
        const float score = GetBountyScore(bounty->Bounty, *odds, jumps, fleet.GetFaction()->Greed);
        if (bestPerson && score <= bestTargetScore) continue;
        bestPerson = bounty->person;
        bestTargetScore = score;
    }
}

// An empty result means that the target is not to be hunted, whereas odds of 0 are a valid answer.
// A person with no known ship therefore stays a candidate, but gains nothing from odds in the
// score.
std::optional<float> BountyHunterSearchOperation::GetOddsIfHuntable(const FactionBountyItem& bounty) const {
    const Fleet& fleet = *order->GetFleet();
    const Faction& ours = *fleet.GetFaction();
    if (bounty.Source == ours || !bounty.LastKnownSector ||
        ours.GetOpinion(bounty.Source) < ActiveBountyHunterOrder::MinOpinionWithBountySource)
        return std::nullopt;
    // Nobody hunts the people who rule his own home.
    if (ours.GetHomeSector() && ours.GetHomeSector()->GetControllingFaction() == bounty.person->GetFaction())
        return std::nullopt;
    if (!bounty.LastKnownPilottedShip) return 0;

    const float odds = AICombatProbabilityCalculator::GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(
        fleet, *bounty.LastKnownPilottedShip);
    // Aggression lowers the bar: at 0 the odds must exceed 0.5, at 1 only 0.3. The odds are
    // returned without this bonus, so it does not affect the score.
    return odds + 0.2f * ours.Aggression > 0.5f ? std::optional(odds) : std::nullopt;
}

bool BountyHunterSearchOperation::IsInRange(const FactionBountyItem& bounty) const {
    const Fleet& fleet = *order->GetFleet();
    // Counted from the fleet's home where it has one, while the score counts jumps from where the
    // fleet is now.
    const int jumps =
        fleet.GetFaction()->Intel->GetMinSectorJumpCount(fleet.GetHomeSectorOrCurrent(), bounty.LastKnownSector);
    // A negative count is rejected as well.
    return jumps >= 0 && jumps < order->GetActualMaxJumpDist();
}

float BountyHunterSearchOperation::GetBountyScore(int bounty, float odds, int jumps, float greed) {
    constexpr float RichBounty = 100000;
    constexpr int MaxCountedJumps = 8;
    const float reward = Clamp01(static_cast<float>(bounty) / RichBounty) * Lerp(0.5f, 1.0f, greed);
    // A bounty of 50,000 with greed 1, odds 0.6 and 3 jumps scores 10 * (0.5 + 0.6) - 3 = 8; with
    // greed 0 the reward halves to 0.25 and the score is 5.5. Bounties above RichBounty add
    // nothing more, and jumps beyond 8 cost no more than 8.
    return 10 * (reward + odds) - static_cast<float>(Clamp(jumps, 0, MaxCountedJumps));
}
