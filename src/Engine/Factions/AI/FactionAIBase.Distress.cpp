/*
 * Spreads word of attacks on the faction's fleets and picks the calls its own fleets act on.
 * SendDistressCalls filters an attack by hostility, chance and combat odds, then the call is
 * handed to the factions run by an AI and, if the player is near, perhaps to the player as a
 * message. Each listener keeps its own copy in recentDistressCalls, where its fleets look for
 * someone to rescue or something to scavenge. Taking a call removes it from that one list. Call
 * ages are measured with Time::Now(), but the wait between calls with ScenarioNow(), so the two
 * must not be mixed.
 */
#include "Engine/Factions/AI/FactionAIBase.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Npcs/AICombatProbabilityCalculator.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"

namespace {

constexpr float OddsNeedingHelp = 0.4f;
constexpr double SecondsBetweenCallsToPlayer = 120;  // per fleet
constexpr float DistressCallLifetime = 480;
constexpr float SecondsUntilFightIsOver = 400;

// Worded to follow "by" in the message. Freelancers are described by trade and never named, while
// others read like "ships belonging to the X gang", where the gang wording is kept for outlaws.
// Without a known ship the attackers are called targets.
std::string DescribeAttacker(const Faction& attacker, Ref<Unit> attackingUnit) {
    const bool byShip = attackingUnit && UnitExtensions::IsShip(*attackingUnit);
    if (attacker.IsFreelancer()) {
        if (FactionExtensions::IsBanditOrOutlaw(attacker)) return "pirates";
        if (attacker.factionType == FactionType::BountyHunter) return "a bounty hunter";
        return byShip ? "hostile ships" : "hostile targets";
    }
    const std::string owner =
        Format(attacker.factionType == FactionType::Outlaw ? "the {0} gang" : "{0}", attacker.GetLongNameElseShort());
    return Format("{0} belonging to {1}", byShip ? "ships" : "hostile targets", owner);
}

bool IsWithinKnownJumps(const Fleet& responder, const DistressCall& call, int maxJumps) {
    const Ref<Sector> from = responder.GetSector();
    // The faction must know a path before the distance counts, so a near sector that its intel
    // cannot reach is refused.
    return responder.GetFaction()->Intel->HasPathFromToSector(from, call.sector) &&
           from->GetJumpDistanceTo(*call.sector) <= maxJumps;
}

// Returns the first match in the order the calls were heard, not the nearest or newest. The result
// is an index into the list and holds only until the list next changes.
template <class Predicate>
std::optional<size_t> FindDistressCall(const std::vector<DistressCall>& calls, Predicate predicate) {
    const auto found = std::ranges::find_if(calls, predicate);
    return found == calls.end() ? std::nullopt : std::optional<size_t>(found - calls.begin());
}

}  // namespace

void FactionAIBase::SendDistressCalls(Unit& attackedUnit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit) {
    // The attacker must be hostile to the faction, so a stray hit from a neutral or friendly one
    // raises no call.
    if (!attackedUnit.GetSector() || !IsAlive(attackedUnit) || !IsAlive(attackingUnit) ||
        !faction->IsHostileToOrAlwaysHostileTo(attackingFaction))
        return;
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(attackedUnit);
    if (!fleet || !CanOrderFleet(*fleet)) return;

    // The time is recorded only when a call goes to the player, yet the wait then holds back the
    // fleet's calls to AI factions too. A fleet with no entry has not reached the player and may
    // call at once.
    const auto lastCall = lastSentDistressCallTimes.find(fleet->UniqueId);
    if (lastCall != lastSentDistressCallTimes.end() && ScenarioNow() - lastCall->second <= SecondsBetweenCallsToPlayer)
        return;

    // Without type info the base probability stands. The roll comes before the odds, so combat
    // strength is worked out only for attacks that pass it.
    const float typeMultiplier = GetFactionTypeInfo() ? GetFactionTypeInfo()->DistressCallProbabilityMultiplier : 1;
    if (Random::Chance(Faction::GetFactionSettings().ProbabilityOfDistressCall * typeMultiplier) &&
        FleetNeedsToSendDistressCall(*fleet, *attackingUnit))
        SendDistressCallAndToPlayer(attackedUnit, attackingFaction, attackingUnit, *fleet);
}

bool FactionAIBase::FleetNeedsToSendDistressCall(Fleet& fleet, Unit& attackingUnit) {
    return AICombatProbabilityCalculator::GetSimpleFleetProbabilityAgainstUnitOrUnitFleet(fleet, attackingUnit) <
           OddsNeedingHelp;
}

// AI factions have the call before any of the player's conditions are tested, so an early return
// here affects only the player's message.
void FactionAIBase::SendDistressCallAndToPlayer(Unit& attackedUnit, Ref<Faction> attackingFaction,
                                                Ref<Unit> attackingUnit, Fleet& attackedFleet) {
    SendDistressCall(attackedUnit, attackedFleet, attackingFaction);

    const Ref<Sector> playerSector = engine->GetLocalUnitSector();
    if (!playerSector) return;
    const float typeMultiplier =
        GetFactionTypeInfo() ? GetFactionTypeInfo()->ProbabilityOfDistressCallGoingToPlayerMultiplier : 1;
    if (!Random::Chance(Faction::GetFactionSettings().ProbabilityOfDistressCallGoingToPlayer * typeMultiplier)) return;
    // The player hears only of attacks in the same sector or one jump away.
    if (playerSector->GetJumpDistanceToAdjustedForDisconnected(*attackedUnit.GetSector()) > 1) return;

    // The player's faction learns of the unit before the message that points to it is sent.
    engine->GetLocalFaction()->Intel->DiscoverUnit(attackedUnit);
    lastSentDistressCallTimes[attackedFleet.UniqueId] = ScenarioNow();
    SendDistressCallToLocalPlayer(attackedUnit, attackingUnit, attackingFaction);
}

void FactionAIBase::SendDistressCall(Unit& attackedUnit, Ref<Fleet> attackedGroup, Ref<Faction> attackingFaction) {
    ++DebugCounters().NumDistressCallsSent;
    // Sector and position are fixed at the time of the call, so responders head for where the
    // attack took place even if the victim has moved on.
    const DistressCall call{.SenderUnit = attackedUnit,
                            .SenderFaction = faction,
                            .SenderGroup = attackedGroup,
                            .TimeOfCall = Time::Now(),
                            .sector = attackedUnit.GetSector(),
                            .SectorPosition = attackedUnit.GetSectorPosition(),
                            .AttackingFaction = attackingFaction};
    for (const Ref<Faction> listener : engine->GetFactions())
        if (listener->IsAIFactionType() && listener->GetFactionAI()) listener->GetFactionAI()->HearDistressCall(call);
}

void FactionAIBase::HearDistressCall(const DistressCall& call) {
    // An empty list can still carry the time of a call that has since been taken. The first new
    // call therefore replaces it, whatever its value.
    if (recentDistressCalls.empty() || call.TimeOfCall < earliestDistressCallTime)
        earliestDistressCallTime = call.TimeOfCall;
    recentDistressCalls.push_back(call);
}

void FactionAIBase::SendDistressCallToLocalPlayer(Unit& attackedUnit, Ref<Unit> attackingUnit,
                                                  Ref<Faction> sourceFaction) {
    const std::string& sectorName = attackedUnit.GetSector()->Name;
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->SubjectText = "Distress Call in " + sectorName;
    message->FromText = GetDistressCallFromText(attackedUnit);
    // Without a source faction the second slot is blank and the sentence simply ends after the
    // sector.
    message->MessageText =
        Format("To all friendly pilots. I am under attack in the {0} sector{1}. Please send immediate help.",
               sectorName, sourceFaction ? " by " + DescribeAttacker(*sourceFaction, attackingUnit) : "");
    message->SetSenderUnitAndPosition(attackedUnit);
    engine->GetLocalPlayer()->AddMessage(message, true, false);
}

// Gives "pilot in ship", with the faction in brackets after it unless the sender is a freelancer.
std::string FactionAIBase::GetDistressCallFromText(Unit& attackedUnit) const {
    const std::string sender = UnitExtensions::GetPilot(attackedUnit)->GetShortNameWithShortRank() + " in " +
                               UnitExtensions::GetFriendlyName(attackedUnit);
    return faction->IsFreelancer() ? sender : Format("{0} ({1})", sender, faction->GetLongNameElseShort());
}

bool FactionAIBase::TryOrderNavalGroupToRespondToDistressCall(Fleet& fleet) {
    const std::optional<size_t> index = GetRespondableDistressCallForRescue(fleet);
    if (!index) return false;
    // The call leaves the list before the order is queued, so no second fleet of this faction sets
    // out for it. Other factions hold their own copies and may still respond.
    const DistressCall call = TakeDistressCall(*index);

    MoveToOrder& order = FleetCommands::NewOrder<MoveToOrder>();
    order.Target = SectorTarget::FromSectorPosition(call.sector, call.SectorPosition);
    order.MaxDuration = 600;
    order.PreferCloak = FleetOrderCloakPreference::OnlyIfAllCanCloak;
    FleetCommands::Queue(fleet, order);
    return true;
}

// The index must come from a search of the list as it stands now. The call is copied out first,
// because a reference would not survive the erase. Trimming afterwards may remove more calls, so
// other indexes found earlier are no longer valid.
DistressCall FactionAIBase::TakeDistressCall(size_t index) {
    const DistressCall call = recentDistressCalls[index];
    recentDistressCalls.erase(recentDistressCalls.begin() + index);
    TrimInvalidDistressCalls();
    return call;
}

// A rescue needs a sender we are not hostile to and an attacker we are. The sender's own fleet is
// left out, as it would otherwise answer itself, and help comes from at most one jump away.
std::optional<size_t> FactionAIBase::GetRespondableDistressCallForRescue(Fleet& responder) const {
    return FindDistressCall(recentDistressCalls, [&](const DistressCall& call) {
        const bool takesOurSide = call.SenderFaction && !faction->IsHostileTo(call.SenderFaction) &&
                                  faction->IsHostileTo(call.AttackingFaction);
        return takesOurSide && call.SenderGroup != responder && IsWithinKnownJumps(responder, call, 1);
    });
}

std::optional<size_t> FactionAIBase::GetRespondableDistressCallForScavenge(Fleet& responder) const {
    return FindDistressCall(recentDistressCalls, [&](const DistressCall& call) {
        // A fight with a party hostile to us is avoided until it has had 400 seconds to end: at an
        // age of 300 the call is passed over, at 420 it may be taken. Calls go stale after 480,
        // which leaves a short window for these. Where nobody is hostile a fleet may go at once.
        const bool isDangerous =
            Time::Now() - call.TimeOfCall < SecondsUntilFightIsOver && AreDistressCallParticipantsHostileToUs(call);
        return !isDangerous && IsWithinKnownJumps(responder, call, responder.Settings->MaxJumpDistance);
    });
}

// Asks whether they are hostile to us, the reverse of the rescue test, since a scavenger cares
// about who might shoot at it. A missing side counts as harmless.
bool FactionAIBase::AreDistressCallParticipantsHostileToUs(const DistressCall& call) const {
    const auto isHostile = [&](Ref<Faction> side) { return side && side->IsHostileToOrAlwaysHostileTo(faction); };
    return isHostile(call.SenderFaction) || isHostile(call.AttackingFaction);
}

bool FactionAIBase::IsDistressCallStale(float timeOfCall) const {
    return Time::Now() - timeOfCall > DistressCallLifetime;
}

// A call grows stale with age alone, so while the earliest is fresh so are all the others. Taking a call out leaves the
// earliest time as it was, no later than any call left, and the walk that finds a stale one sets it right. A list
// found empty sets it to infinity, which is never stale, so that the next trims read nothing but the time.
void FactionAIBase::TrimInvalidDistressCalls() {
    if (!IsDistressCallStale(earliestDistressCallTime)) return;
    std::erase_if(recentDistressCalls, [&](const DistressCall& call) { return IsDistressCallStale(call.TimeOfCall); });
    earliestDistressCallTime = recentDistressCalls.empty()
                                   ? std::numeric_limits<float>::infinity()
                                   : std::ranges::min(recentDistressCalls, {}, &DistressCall::TimeOfCall).TimeOfCall;
}
