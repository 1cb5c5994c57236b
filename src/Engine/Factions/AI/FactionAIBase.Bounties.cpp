/*
 * Handles a faction's dealings with bounties, both as a victim and as a hunter. Losses of ships
 * and stations are queued as they happen, and AvengeOldestLoss later takes one per call and may
 * turn it into a bounty on the attacker's pilot. That path runs through a chain of checks on the
 * faction, the offender, chance and credits, and can end at any of them without a trace. The rest
 * informs on wanted pilots and reacts when another faction destroys a hunter's target.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"

namespace {

constexpr float ChanceOfInforming = 0.2f;
constexpr float OpinionLossForStolenKill = 0.25f;
constexpr float ToleranceForStolenKill = 0.4f;  // of opinion plus virtue

// Meant for the case where the offender is the player's faction, since the text goes to the local
// player whoever caused it.
void WarnPlayerOffTargets(const Faction& hunters, const Fleet& hunterFleet, std::string text) {
    GamePlayer& player = *EngineKVO::Instance()->GetLocalPlayer();
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = hunters.GetLongNameElseShort();
    message->ToText = player.GetFaction()->GetLongNameElseShort();
    message->MessageText = std::move(text);
    message->SetSenderUnitAndPosition(hunterFleet.GetLeaderUnit());
    player.AddMessageDelayed(message, 2, true, false);
}

}  // namespace

void FactionAIBase::HandleOwnedUnitKilled(Unit& lostUnit, Ref<Unit> attacker, Ref<Faction> attackerFaction) {
    if (!UnitExtensions::IsStationOrShip(lostUnit) || !attackerFaction || attackerFaction == faction) return;
    recentlyLostUnits.push_back({lostUnit.GetUnitClass(), attacker, attackerFaction});
    // The count is kept beside the queue, so each push and pop must change both.
    ++recentlyLostUnitCount;
}

void FactionAIBase::AvengeOldestLoss() {
    if (recentlyLostUnitCount == 0) return;
    // A copy, because pop_front destroys the element that front refers to.
    const RecentlyLostUnit loss = recentlyLostUnits.front();
    recentlyLostUnits.pop_front();
    --recentlyLostUnitCount;
    PlaceRevengeBounty(*loss.unitClass, loss.Attacker, loss.AttackerFaction);
}

void FactionAIBase::PlaceRevengeBounty(const UnitClass& lostUnitClass, Ref<Unit> attacker,
                                       Ref<Faction> attackerFaction) {
    ConsiderPlacingBounty(DestroyedShipValueToBountyConversion * lostUnitClass.SaleCost, attacker, attackerFaction);
}

// A negative preference rules bounties out altogether. The checks come before the roll and also
// prove that the offender exists and has a pilot, which the dereferences below rely on.
void FactionAIBase::ConsiderPlacingBounty(float bounty, Ref<Unit> offender, Ref<Faction> offenderFaction) {
    if (aiSettings->PreferenceToPlaceBounty < 0 || !ShouldPlaceBounty() ||
        !ShouldPlaceBountyOnUnit(offenderFaction, offender))
        return;
    if (Random::Chance(aiSettings->PreferenceToPlaceBounty))
        TryPlaceBountyWithRounding(bounty, *UnitExtensions::GetPilot(*offender));
}

// A faction needs people and at least one ship or station that is not minor before it puts a price
// on anyone.
bool FactionAIBase::ShouldPlaceBounty() const {
    return !faction->GetPeople().empty() && faction->EstimateNonMinorShipAndStationCount() > 0;
}

// The null test must stay ahead of the calls that dereference the unit. Turrets are never worth a
// bounty, and without a pilot there is nobody to put it on.
bool FactionAIBase::ShouldPlaceBountyOnUnit(Ref<Faction> unitFaction, Ref<Unit> unit) const {
    return faction->IsHostileToOrAlwaysHostileTo(unitFaction) && unit && !unit->GetUnitClass()->IsTurret() &&
           UnitExtensions::GetPilot(*unit);
}

void FactionAIBase::TryPlaceBountyWithRounding(float bounty, Person& pilot) {
    TryPlaceBounty(BountyHelper::RoundBountyToNearest(bounty), pilot);
}

void FactionAIBase::TryPlaceBounty(int bounty, Person& pilot) {
    const Ref<FactionBountyBoard> board = faction->GetNearestBountyBoardToHomeSector();
    // The floor is applied last, so it wins over both the cap and a small offer: a bounty below
    // the minimum is raised to it, not dropped.
    const int value = std::max(std::min(bounty, MaxPlaceableBounty), GameSettings::Current().BountyMinCreditsPlaced);
    // The credits above the reserve must exceed the value, so a faction never spends its last
    // spare credit here.
    if (board && faction->GetCreditsAboveReserve() > value && BountyHelper::CanFactionPlaceBounty(*faction, value))
        BountyHelper::PlaceBountyWithNotifications(*faction, board, pilot, value);
}

// A faction informs on the wanted pilots of any faction that it likes no more than its virtue allows.
void FactionAIBase::RandomlyRatOnBountyTarget(Unit& unit) {
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    if (!pilot || pilot->GetFaction() == faction || !engine->HasPersonGotBounty(*pilot)) return;
    if (Random::Chance(ChanceOfInforming) && faction->GetOpinion(pilot->GetFaction()) <= faction->Virtue)
        BountyHelper::UpdateBountyLastKnownPositionAndTime(*pilot);
}

void FactionAIBase::HandleBountyHunterTargetDestroyedByOtherFaction(Fleet& bountyHunterFleet,
                                                                    Faction& attackingFaction) {
    // The opinion drops before it is tested, so the theft itself counts. With a virtue of 0.2 and
    // the full 0.25 taken off, an opinion of 0.5 gives 0.45 and earns a warning, while 0.3 gives
    // 0.25 and leads to hostility.
    faction->ChangeOpinion(attackingFaction, -OpinionLossForStolenKill);
    const bool byPlayer = attackingFaction.IsPlayerFaction();

    if (faction->GetOpinion(attackingFaction) + faction->Virtue >= ToleranceForStolenKill) {
        // Other factions are let off in silence.
        if (byPlayer)
            WarnPlayerOffTargets(*faction, bountyHunterFleet,
                                 "I don't like someone stealing my bounty. I suggest you stay out of my way in future");
    } else if (faction->SetAsHostileTo(attackingFaction) && byPlayer && Random::Chance(0.5f)) {
        WarnPlayerOffTargets(*faction, bountyHunterFleet,
                             "You just killed my target. You've cost me time and credits. Now you will pay...");
    }
}

// Looks at active orders alone, so a hunt still waiting in a fleet's queue does not count. Neither
// does a hunt without a target pilot.
bool FactionAIBase::HasBountyObjectivesTargettingFaction(Faction& targetFaction) const {
    return std::ranges::any_of(faction->GetFleets(), [&](Ref<Fleet> fleet) {
        const auto hunt = fleet ? fleet->GetActiveOrder().As<ActiveBountyHunterOrder>() : nullptr;
        return hunt && hunt->GetTargetPilot() && hunt->GetTargetPilot()->GetFaction() == targetFaction;
    });
}
