/*
 * Places, totals, refunds and pays out bounties. Each bounty is recorded twice, on a faction's
 * board and in the engine's register by person, and code that adds or removes one has to keep the
 * two in step. Money moves apart from the records: placing charges the source, releasing refunds
 * it, a kill pays the attacker, and a target can buy itself off. An item whose Bounty is set to 0
 * has been spent, though it may still be listed.
 */
#include "Engine/Factions/Bounty/BountyHelper.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/LogWrapper.h"

namespace BountyHelper {
namespace {

constexpr int BountyRounding = 500;

// A copy, since releasing and paying off change the register.
EngineKVO::BountyList BountiesOn(const Person& person) { return EngineKVO::Instance()->GetBountiesOnPerson(person); }

std::vector<Ref<FactionBountyBoard>> AllBoards() {
    std::vector<Ref<FactionBountyBoard>> boards;
    for (const Ref<Faction> faction : EngineKVO::Instance()->GetFactions())
        if (faction->GetBountyBoard()) boards.push_back(faction->GetBountyBoard());
    return boards;
}

template <class BountyOfPerson>
int SumOverPeople(const Faction& faction, BountyOfPerson bountyOf) {
    // Added up in 64 bits and narrowed once at the end, because several large bounties can exceed
    // an int: two of 1.5 billion make 3 billion.
    int64_t total = 0;
    for (const Ref<Person> person : faction.GetPeople())
        if (person) total += bountyOf(*person);
    return SaturateToInt(total);
}

void Release(const FactionBountyItem& item) {
    if (!item.Source) return;
    // Refunds the item's present value, so one that was zeroed earlier returns nothing. Only the
    // board entry is removed here; callers clear the engine's register.
    item.Source->ApplyTransaction(item.Bounty, FactionTransactionType::Bounty);
    for (const Ref<FactionBountyBoard> board : AllBoards())
        if (board->RemoveBounty(item)) return;
}

void TellPlayerOfReward(GamePlayer& player, const FactionBountyItem& item) {
    const std::string placer = item.Source->GetLongNameElseShort();
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->ToText = player.GetFaction()->GetLongNameElseShort();
    message->FromText = placer;
    message->SubjectText = "Bounty Received";
    message->MessageText = Format(
        "As a result of your destruction of {0}, your account has been credited with the bounty value of {1} placed by "
        "{2}",
        item.person->GetShortNameWithShortRank(), TextFormattingHelper::FormatCredits(item.Bounty, false), placer);

    // Reads the item's value, as the message does, so GrantBounties must call this before it
    // zeroes the item.
    if (player.GetStats()) player.GetStats()->TotalBountyClaimed += item.Bounty;
    player.GetFaction()->CreateAttitudeIfNone(item.Source);
    player.AddMessage(message, true, false);
}

void PayOff(Person& targetPerson, Faction& placingFaction, bool tellPlayer) {
    // Read before the removal below, which takes away the items that it adds up.
    const int total = GetTotalBountyPlacedOnPersonByFaction(targetPerson, placingFaction);
    if (total > 0) {
        // A target who owes something must belong to a faction, since that faction pays.
        Faction& payer = *targetPerson.GetFaction();
        if (tellPlayer && payer.IsPlayerFaction())
            EngineKVO::Instance()->AddCreditsToPlayerFactionWithMsg(-total, FactionTransactionType::Bounty,
                                                                    placingFaction);
        else
            payer.ApplyTransaction(-total, FactionTransactionType::Bounty, placingFaction);
        // The placer receives exactly what the payer lost: a total of 3000 takes 3000 from one and
        // gives 3000 to the other.
        placingFaction.ApplyTransaction(total, FactionTransactionType::Bounty, payer);
    }
    // Runs even when the total is 0, so spent items are cleared too. It removes without a refund;
    // releasing instead would pay the placer a second time.
    RemoveBountiesPlacedByFactionOnPerson(placingFaction, targetPerson);
}

}  // namespace

bool IsBountyPlacedOnUnitPilot(const Unit& unit) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    return pilot && EngineKVO::Instance()->HasPersonGotBounty(*pilot);
}

int GetTotalBountyPlacedOnFaction(const Faction& targetFaction) {
    return SumOverPeople(targetFaction,
                         [](Person& person) { return EngineKVO::Instance()->GetBountyValueOnPerson(person); });
}

int GetTotalBountyPlacedOnFactionByFaction(const Faction& targetFaction, Faction& placingFaction) {
    return SumOverPeople(targetFaction,
                         [&](Person& person) { return GetTotalBountyPlacedOnPersonByFaction(person, placingFaction); });
}

int GetTotalBountyPlacedOnPersonByFaction(Person& person, Faction& placingFaction) {
    int64_t total = 0;
    // Items that are no longer valid stay out of the sum, even if they still carry a value.
    for (const auto& item : BountiesOn(person))
        if (item->Source == placingFaction && item->IsValid()) total += item->Bounty;
    return SaturateToInt(total);
}

bool CanFactionPlaceBounty(const Faction& faction, int bountyValue) {
    // Being able to pay is not enough: a faction with no ships or stations beyond minor ones may
    // not place a bounty.
    return bountyValue >= GameSettings::Current().BountyMinCreditsPlaced && faction.IsAffordable(bountyValue) &&
           faction.EstimateNonMinorShipAndStationCount() > 0;
}

int RoundBountyToNearest(float bounty) {
    // Integer division drops the remainder: 1499 / 500 is 2, which gives 1000, and 499 gives 0.
    // Infinity and NaN are caught before the conversion and also give 0.
    return std::isfinite(bounty) ? ToInt(bounty) / BountyRounding * BountyRounding : 0;
}

// Only records the bounty and takes no money; charging the source is up to the caller. Returns
// null when there is no board or the board does not accept the bounty.
std::shared_ptr<FactionBountyItem> AddBounty(Ref<Faction> sourceFaction, Ref<FactionBountyBoard> bountyBoard,
                                             Ref<Person> person, int bounty, std::optional<double> timeOfSighting,
                                             bool updateLastKnownPosition) {
    if (!bountyBoard) {
        Log::Error("Cannot add bounty: faction {0} No bounty board specified", sourceFaction);
        return nullptr;
    }
    const auto item = bountyBoard->AddBounty(sourceFaction, person, bounty, timeOfSighting);
    // The register is filled only after the board has accepted, so a refused bounty leaves no
    // trace in either place.
    if (!item) return nullptr;

    EngineKVO::Instance()->AddBountyOnPerson(*person, item);
    item->LastKnownPilottedShip = person->GetCurrentUnit();
    // The ship is noted in any case, but its position only on request and only if the person is in
    // a unit.
    if (updateLastKnownPosition && item->LastKnownPilottedShip)
        item->UpdateLastKnownPilottedShipAndPosition(item->LastKnownPilottedShip);
    return item;
}

std::shared_ptr<FactionBountyItem> AddBountyWithRounding(Ref<Faction> sourceFaction,
                                                         Ref<FactionBountyBoard> bountyBoard, Ref<Person> person,
                                                         float bounty, double timeOfSighting,
                                                         bool updateLastKnownPosition) {
    return AddBounty(sourceFaction, bountyBoard, person, RoundBountyToNearest(bounty), timeOfSighting,
                     updateLastKnownPosition);
}

void PlaceBountyWithNotifications(Faction& sourceFaction, Ref<FactionBountyBoard> bountyBoard, Person& targetPerson,
                                  int bountyValue) {
    // The bounty is recorded before the credits are taken, so a failure costs the source nothing.
    if (!AddBounty(sourceFaction, bountyBoard, targetPerson, bountyValue, ScenarioNow(), true))
        return LogWrapper::Trace("Failed to place bounty");
    const int balanceBefore = sourceFaction.GetCredits();
    sourceFaction.SetCredits(balanceBefore - bountyValue);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // SetCredits is used here in place of a transaction, so the change is reported to the
    // statistics by hand for factions other than the player's. A balance that falls from 10000 to
    // 7000 is reported as -3000.
    if (engine && engine->Stats && !sourceFaction.IsPlayerFaction())
        engine->Stats->AddNpcCreditsOutsideTransactions(sourceFaction.factionType, "BountyPlaced",
                                                        sourceFaction.GetCredits() - balanceBefore);

    const Ref<Faction> targetFaction = targetPerson.GetFaction();
    // A bounty on one's own member, or on someone without a faction, has no other side to inform.
    if (!targetFaction || targetFaction == sourceFaction) return;
    targetFaction->CreateAttitudeIfNone(sourceFaction);
    if (targetFaction->IsPlayerFaction())
        EngineKVO::Instance()->OnBountyPlacedOnPlayerPilot(targetPerson, sourceFaction, bountyValue);
}

void UpdateBountyLastKnownPositionAndTime(Person& person) {
    for (const auto& item : BountiesOn(person)) {
        item->LastKnownSector = person.GetSector();
        // For someone who is not a pilot only the sector is updated; ship, position and time of
        // sighting keep their older values. The check also guards the use of the current unit
        // below.
        if (!person.IsPilot()) continue;
        item->LastKnownPilottedShip = person.GetCurrentUnit();
        item->LastKnownSectorPosition = person.GetCurrentUnit()->GetSectorPosition();
        item->TimeOfLastSighting = ScenarioNow();
    }
}

void ReleaseBountiesOnPerson(Person& person) {
    // Refunds come before the register is cleared, since the items to refund are found through it.
    for (const auto& item : BountiesOn(person)) Release(*item);
    EngineKVO::Instance()->RemoveBountiesOnPersonInternal(person);
}

void ReleaseBountiesOnFaction(Faction& faction) {
    for (const Ref<Person> person : faction.GetPeople())
        if (person) ReleaseBountiesOnPerson(*person);
}

void ReleaseBountiesOnPersonPlacedByFaction(Person& person, Faction& placingFaction) {
    // Only this placer's items are refunded and removed; bounties from other factions on the same
    // person stay.
    for (const auto& item : BountiesOn(person))
        if (item->Source == placingFaction) Release(*item);
    EngineKVO::Instance()->RemoveBountiesOnPersonPlacedByFaction(person, placingFaction);
}

void RemoveBountiesPlacedByFactionOnPerson(Faction& placingFaction, Person& person) {
    // Unlike the release functions, this gives no money back, so callers must have settled the
    // credits or mean them to be lost.
    EngineKVO::Instance()->RemoveBountiesOnPersonPlacedByFaction(person, placingFaction);
    for (const Ref<FactionBountyBoard> board : AllBoards()) board->RemoveBountyPlacedByFaction(placingFaction, person);
}

void RemoveBountiesPlacedByFaction(Faction& placingFaction) {
    EngineKVO& engine = *EngineKVO::Instance();
    for (const Ref<FactionBountyBoard> board : AllBoards()) board->RemoveBountyPlacedByFaction(placingFaction);
    // The register is kept by person, so finding one placer's bounties means going through
    // everybody.
    for (const Ref<Person> person : engine.GetPeople())
        engine.RemoveBountiesOnPersonPlacedByFaction(*person, placingFaction);
}

void GrantBounties(Person& killedPerson, Ref<Faction> attackerFaction) {
    // A death without an attacker, or at the hands of the victim's own faction, pays nothing and
    // leaves the bounties standing.
    if (!attackerFaction || attackerFaction == killedPerson.GetFaction()) return;
    for (const auto& item : BountiesOn(killedPerson)) {
        // The attacker's own bounty is skipped with its value intact, so it can still be refunded
        // later.
        if (!item->Source || item->Source == attackerFaction) continue;
        // The placer is not charged here, because PlaceBountyWithNotifications took the credits
        // when the bounty was placed.
        attackerFaction->ApplyTransaction(item->Bounty, FactionTransactionType::Bounty, item->Source);
        if (attackerFaction->IsPlayerFaction())
            TellPlayerOfReward(*EngineKVO::Instance()->GetLocalPlayer(), *item);
        else
            DebugCounters().NpcBountyHunterReward += item->Bounty;
        // Zeroed last, since the message and the counter read the value. The zero stops a later
        // release from refunding money that the attacker has already received.
        item->Bounty = 0;
    }
}

void PayOffBountyPlacedByFactionOnFaction(Faction& targetFaction, Faction& placingFaction) {
    // Passing false means that a player faction pays by plain transaction, without a message for
    // each person.
    for (const Ref<Person> person : targetFaction.GetPeople())
        if (person) PayOff(*person, placingFaction, false);
}

void PayOffBountyPlacedByFactionOnPerson(Person& targetPerson, Faction& placingFaction) {
    PayOff(targetPerson, placingFaction, true);
}

void PayOffBountyItem(std::shared_ptr<FactionBountyItem> item, Faction& payingFaction) {
    // A spent item has a value of 0, so a second call for the same item does nothing.
    if (item->Bounty < 1) return;
    payingFaction.ApplyTransaction(-item->Bounty, FactionTransactionType::Bounty, item->Source);
    item->Bounty = 0;
    Release(*item);

    EngineKVO& engine = *EngineKVO::Instance();
    // The register is cleared only when no value is left on the person, so that bounties from
    // others stay listed. Until then the spent item remains there, worth 0.
    if (item->person && engine.GetBountyValueOnPerson(*item->person) == 0)
        engine.RemoveBountiesOnPersonInternal(*item->person);
}

}  // namespace BountyHelper
