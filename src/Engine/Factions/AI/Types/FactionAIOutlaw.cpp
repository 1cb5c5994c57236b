/*
 * Drives outlaw fleets by two searches that run in small steps, one for raid targets and one for
 * places to lurk. UpdateLight advances each by a step, and GetNextDueTime keeps the updates coming
 * while either runs. A raid search starts on a timer from a random war fleet and becomes an attack
 * order if ShouldRaid agrees. A lurk search starts when a fleet needs a patrol and ends in a move
 * order or a plain patrol. The faction holds at most one search of each kind.
 */
#include "Engine/Factions/AI/Types/FactionAIOutlaw.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/AI/PirateRaidSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(FactionAIOutlaw) {}

namespace {

constexpr float ChanceOfVisitingBar = 0.1f;
constexpr float BarAsHomeScore = 50;
constexpr float ChanceOfPlainPatrol = 0.12f;
constexpr size_t MaxRememberedScans = 50;
constexpr float OutlawOrderTimeout = 120;

bool IsBarStation(Ref<Unit> station) {
    return station && station->GetUnitClass()->stationPurpose == StationPurpose::Bar;
}

// Asked both before a raid search and after it, because the fleet may take on another order or
// enter combat while the search runs.
bool IsFreeToRaid(const Fleet& fleet) {
    return FactionAIBase::CanOrderFleetAtPriority(fleet, OrderPriority::Normal) && !fleet.IsInCombat();
}

}  // namespace

void FactionAIOutlaw::OnWorldInitExtra() {
    // A random part of the interval staggers the factions, so those created together do not all
    // search in the same update. A draw of 0.5 puts the first search 2 seconds away.
    nextLookForRaidTargetsTime = Time::Now() + Random::Value() * RaidTargetsTimeInterval;
}

void FactionAIOutlaw::UpdateLight() {
    Base::UpdateLight();
    if (traderHeatmapSearch) UpdateTraderHeatmapSearch();
    if (raidTargetsSearch)
        UpdateRaidTargetsSearch();
    else if (Time::Now() > nextLookForRaidTargetsTime)
        TryStartRaidTargetsSearch();
}

float FactionAIOutlaw::GetNextDueTime() const {
    // Minus infinity is earlier than any clock time, so a running search counts as due at once and
    // does not wait for the raid timer.
    if (traderHeatmapSearch || raidTargetsSearch) return -std::numeric_limits<float>::infinity();
    return std::min(Base::GetNextDueTime(), nextLookForRaidTargetsTime);
}

void FactionAIOutlaw::TryStartRaidTargetsSearch() {
    // The timer is reset before the draw, so an unsuitable fleet costs a whole interval and is not
    // replaced by another try on the next update. With one war fleet among four, about one try in
    // four can lead to a search.
    nextLookForRaidTargetsTime = Time::Now() + RaidTargetsTimeInterval;
    const Ref<Fleet> fleet = CollectionExtensions::GetRandom(faction->GetFleets());
    if (fleet && fleet->FleetStrategy == FactionStrategy::War && IsFreeToRaid(*fleet)) StartRaidTargetsSearch(*fleet);
}

void FactionAIOutlaw::StartRaidTargetsSearch(Fleet& fleet) { raidTargetsSearch.emplace(*this, fleet); }

void FactionAIOutlaw::UpdateRaidTargetsSearch() {
    // Each update does one step. The result is handled on a later update, when the queue is found
    // empty.
    if (raidTargetsSearch->IsSearching()) return raidTargetsSearch->ProcessSearch();

    // Empties the member before anything is decided, so each return below leaves the faction ready
    // for a new search while this local keeps the result.
    const OutlawRaidTargetsSearch search = *std::exchange(raidTargetsSearch, std::nullopt);
    nextLookForRaidTargetsTime = Time::Now() + RaidTargetsTimeInterval;
    if (!ShouldRaid(search)) return;
    ++DebugCounters().NumTimesOutlawLaunchedRaid;
    // Both dereferences rely on ShouldRaid, which has refused a missing target or fleet.
    OnPickedRandomUnitToKill(*search.GetBestTarget(), *search.GetFleet());
}

bool FactionAIOutlaw::ShouldRaid(const OutlawRaidTargetsSearch& search) const {
    // The search took several updates, so the target may have gone or changed owner since it was
    // scored. A target without a faction is refused too.
    const Ref<Faction> victim = search.GetBestTarget() ? search.GetBestTarget()->GetFaction() : nullptr;
    if (!victim || victim == faction || faction->GetOpinion(victim) >= Faction::SlightlyFriendlyOpinion) return false;
    // The total for the whole neighbourhood decides here, not the best target's own score. A fleet
    // rated 10 that saw unfriendly units rated 8 and loot worth 1 ends at 3, which must exceed the
    // minimum; equalling it is not enough.
    if (search.GetTotalSearchScore() <= GameSettings::Current().pirateRaidSettings->MinScoreBeforeAttack) return false;
    // Permission is asked last, so the request is not made for a raid that another check would
    // stop.
    return search.GetFleet() && IsFreeToRaid(*search.GetFleet()) && RequestPermissionToDeclareWarOn(*victim, false);
}

// Returns true when the unit deserves a closer look now. An accepted unit is not written to the
// memory, so the next search may consider it again; one that is passed over is ignored until its
// stored time.
bool FactionAIOutlaw::TryConsiderUnitForAttack(Unit& detected) {
    if (Time::Now() <= CollectionExtensions::GetItemOrDefault(alreadyScannedUnits, detected.GetUniqueId()))
        return false;

    const PirateRaidSettings& settings = *GameSettings::Current().pirateRaidSettings;
    const bool isPrey = detected.GetComponents() && detected.GetFaction() && detected.GetFaction() != faction;
    if (isPrey && Random::Chance(settings.ChanceOfConsideringRaid)) return true;

    // The memory is wiped whole, not trimmed, when an entry is due and it already holds more than
    // 50. Units passed over recently may then be considered early. Clearing before the insert
    // keeps the new entry.
    if (alreadyScannedUnits.size() > MaxRememberedScans) alreadyScannedUnits.clear();
    alreadyScannedUnits[detected.GetUniqueId()] =
        Time::Now() + Random::Range(settings.MinTimeBeforeRescan, settings.MaxTimeBeforeRescan);
    return false;
}

void FactionAIOutlaw::OnPickedRandomUnitToKill(Unit& target, Fleet& fleet) {
    const Ref<Person> leader = FleetExtensions::GetLeaderPilot(fleet);
    if (leader && fleet.IsInActiveSector())
        leader->RaiseDialogEventRandomly(engine->DialogEvents->OutlawRandomAttack, 1);

    AttackTargetOrder& order = FleetCommands::NewOrder<AttackTargetOrder>();
    order.TargetUnit = target;
    order.TimeoutTime = OutlawOrderTimeout;
    order.Priority = OrderPriority::Fight;
    // Must be read before SetAsHostileTo below changes the answer. Against an existing enemy the
    // order ends when hostility does; against a fresh victim the flag is false, so the order is
    // not tied to hostility.
    order.CompleteWhenNotHostile = faction->IsHostileTo(target);
    AssignDefaultOrderMaxDuration(order);
    FleetCommands::Replace(fleet, order);
    faction->SetAsHostileTo(target.GetFaction());
}

void FactionAIOutlaw::AssignOrdersToIdleFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit) {
    // The chance is drawn only for fleets whose home is a bar: about one idle turn in ten takes
    // them back there, and the rest go to the base class.
    if (IsBarStation(fleet.GetHomeBaseUnit()) && Random::Chance(ChanceOfVisitingBar))
        OrderFleetReturnToBase(fleet);
    else
        Base::AssignOrdersToIdleFleet(fleet, groupLeaderUnit);
}

void FactionAIOutlaw::OrderPatrol(Fleet& fleet) {
    if (!TryOrderFleetToTraderHeatmapTarget(fleet)) OrderPatrolInternal(fleet);
}

void FactionAIOutlaw::OrderPatrolInternal(Fleet& fleet) {
    // Also the fallback when a lurk search finds nothing, so it must not start a search itself.
    OrderPatrolAwayFromStations(fleet, 2, 4, aiSettings->MaxJumpDistanceFromHomeSector);
}

// True when the fleet will get its order from the search.
bool FactionAIOutlaw::TryOrderFleetToTraderHeatmapTarget(Fleet& fleet) {
    // The faction's single search may belong to another fleet, in which case this one gets a plain
    // patrol. If it is already this fleet's search, true leaves the fleet waiting for the result.
    if (traderHeatmapSearch) return traderHeatmapSearch->GetFleet() == fleet;
    if (Random::Chance(ChanceOfPlainPatrol)) return false;
    traderHeatmapSearch.emplace(fleet);
    // The new search moves the due time forward from the timer to now, so the AI is woken to act
    // on it.
    WakeUp();
    ++DebugCounters().NumTimesOutlawStartedSearchForTrader;
    return true;
}

void FactionAIOutlaw::UpdateTraderHeatmapSearch() {
    const Ref<Fleet> fleet = traderHeatmapSearch->GetFleet();
    // The fleet may have been lost or have changed faction between steps; the search is then
    // dropped and no order is given.
    if (!fleet || fleet->GetFaction() != faction) return traderHeatmapSearch.reset();
    if (traderHeatmapSearch->IsSearching()) return traderHeatmapSearch->ProcessSearch();

    // Copied out before the reset, because GetBestTarget returns a reference into the search that
    // the next line destroys.
    const std::optional<TraderHeatmapTarget> place = traderHeatmapSearch->GetBestTarget();
    traderHeatmapSearch.reset();
    // The fleet may have been given a more important order during the search, which must not be
    // replaced.
    if (!CanOrderOurFleetToAttack(*fleet)) return;
    if (place)
        OrderFleetToLurk(*fleet, *place);
    else
        OrderPatrolInternal(*fleet);
}

bool FactionAIOutlaw::CanOrderOurFleetToAttack(const Fleet& ourFleet) {
    return CanOrderFleetAtPriority(ourFleet, OrderPriority::Lurk);
}

void FactionAIOutlaw::OrderFleetToLurk(Fleet& fleet, const TraderHeatmapTarget& place) {
    MoveToOrder& order = FleetCommands::NewOrder<MoveToOrder>();
    // The random offset keeps fleets sent to the same sighting from gathering on one point.
    order.Target = SectorTarget::FromSectorPosition(place.sector, place.SectorPosition + RandomOffset(0, 600));
    order.TimeoutTime = OutlawOrderTimeout;
    order.Priority = OrderPriority::Lurk;
    AssignDefaultOrderMaxDuration(order);
    FleetCommands::Replace(fleet, order);
    ++DebugCounters().NumTimesOutlawOrderToMoveToTraderTarget;
}

std::optional<Vector3> FactionAIOutlaw::GetBestHomeSectorPosition(Sector& homeSector) {
    // Tries a spot by the faction's own stations first, then one within 0.9 of a random gas
    // cloud's radius, and last the fringe of the sector.
    if (const auto position = GetBestHomeSectorPositionFromOwnedStations(homeSector)) return position;
    if (const Ref<Unit> cloud = CollectionExtensions::GetRandom(homeSector.GetUnitsByType(UnitType::GasCloud)))
        return UnitExtensions::GetRandomSectorPositionWithinRadius(*cloud, 0.9f);
    return SectorExtensions::GetRandomFringeSectorPosition(homeSector);
}

float FactionAIOutlaw::GetStationScoreAsFleetHomeBase(Unit& station, Ref<Fleet> fleet, float maxRandomness) {
    // The bonus of 50 lets a bar win unless another station's base score is more than 50 higher. A
    // fleet based at a bar is then open to the visits in AssignOrdersToIdleFleet.
    return Base::GetStationScoreAsFleetHomeBase(station, fleet, maxRandomness) +
           (IsBarStation(station) ? BarAsHomeScore : 0);
}

float FactionAIOutlaw::GetStationTypeBuildPriority(const UnitClass& unitClass) const {
    // Zero for all but labs, so no other station class gets any build priority here.
    return IsLab(unitClass) ? 1.5f : 0;
}

int FactionAIOutlaw::GetPreferredCountOfUnitClass(const UnitClass& unitClass) const {
    // Only legal factories are ruled out; factories that are not legal keep the base count, as do
    // all other classes.
    return unitClass.stationPurpose == StationPurpose::Factory && unitClass.Legal
               ? 0
               : Base::GetPreferredCountOfUnitClass(unitClass);
}

bool FactionAIOutlaw::WillSellIntelTo(Ref<Faction> otherFaction) const {
    return TrustsEnoughToSellIntel(otherFaction) && Base::WillSellIntelTo(otherFaction);
}

float FactionAIOutlaw::GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const {
    // Fire from an empire weighs a fifth, so 100 points of it become 20, while other factions'
    // fire counts in full.
    return sourceFaction.factionType == FactionType::Empire ? 0.2f : 1;
}
