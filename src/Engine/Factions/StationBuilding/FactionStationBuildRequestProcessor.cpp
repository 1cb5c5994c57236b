/*
 * Turns requests for new stations into fleet orders, a small step per Tick. A request waits in the
 * queue until ProcessQueue takes it out, checks it and starts a search; ProcessFleetSearch then
 * scores one fleet per tick and keeps the best. When the fleets run out, that fleet gets a prepaid
 * build order, or the request returns to the queue if no fleet can take it. Only one search runs
 * at a time, and its request is out of the queue meanwhile, so checks for duplicates must look in
 * both places.
 */
#include "Engine/Factions/StationBuilding/FactionStationBuildRequestProcessor.h"

#include <algorithm>
#include <utility>

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Fleets/InsufficientCreditsMode.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/LogWrapper.h"

namespace {

// Counted from the first request, since going back into the queue keeps RequestTime. A request
// made at 100 can still start a search at 160 but not later; a search already running is not cut
// off by it.
constexpr double BuildRequestLifetime = 60;
constexpr float BuildSecondsPerJump = 600;

// The request is not const because the check refreshes its clearSite. That memory is copied along
// with the request from queue to search and back, which spares walking the sector's units at each
// step.
bool IsSiteStillFree(FactionAIBuildStationRequest& request) {
    return BuildStationValidator::CanBuildAgain(*request.unitClass, *request.sector, request.SectorPosition,
                                                request.clearSite);
}

}  // namespace

FactionStationBuildRequestProcessor::FactionStationBuildRequestProcessor(FactionAIBase& owner) : factionAI(owner) {}

// Allows one pending request per station purpose, even for different classes of that purpose. The
// site is not checked here but when the request leaves the queue.
bool FactionStationBuildRequestProcessor::RequestToBuildNewStation(UnitClass& unitClass, Sector& sector,
                                                                   Vector3 sectorPosition) {
    const auto hasSamePurpose = [&](const FactionAIBuildStationRequest& request) {
        return request.unitClass->stationPurpose == unitClass.stationPurpose;
    };
    if (!CanRequestToBuildNewStations() || std::ranges::any_of(buildStationRequests, hasSamePurpose)) return false;
    if (currentFleetSearch && hasSamePurpose(currentFleetSearch->BuildStationRequest)) return false;

    LogWrapper::Trace("Faction AI {0} has approved request to build new {1} in {2}", factionAI->GetFaction(),
                      unitClass.GetClassAndSeriesName(), sector);
    buildStationRequests.push_back({unitClass, sector, sectorPosition, ScenarioNow()});
    factionAI->WakeUp();
    return true;
}

bool FactionStationBuildRequestProcessor::CanRequestToBuildNewStations() const {
    // An empty queue takes one whenever the faction has a fleet, whatever its kind: that spares looking at its settings
    // each time a search ends with the request it served going back into the queue.
    if (buildStationRequests.empty() && !factionAI->GetFaction()->GetFleets().empty()) return true;
    return std::ssize(buildStationRequests) < GetMaxConcurrentBuildStationRequests();
}

// A freelancer may queue one request even without a fleet; any other faction without fleets gets a
// limit of 0.
int FactionStationBuildRequestProcessor::GetMaxConcurrentBuildStationRequests() const {
    const Faction& faction = *factionAI->GetFaction();
    return faction.IsFreelancer()
               ? 1
               : std::min<int>(std::ssize(faction.GetFleets()), MaxConcurrentBuildStationRequestsHardLimit);
}

// Orders already given to fleets are not touched.
void FactionStationBuildRequestProcessor::ClearRequests() {
    buildStationRequests.clear();
    currentFleetSearch.reset();
}

void FactionStationBuildRequestProcessor::Tick() {
    // A running search goes before the queue. With three fleets a request takes five ticks: one to
    // leave the queue, three to score and one to finish.
    if (currentFleetSearch)
        ProcessFleetSearch();
    else if (!buildStationRequests.empty())
        ProcessQueue();
}

void FactionStationBuildRequestProcessor::ProcessQueue() {
    FactionAIBuildStationRequest request = buildStationRequests.front();
    buildStationRequests.pop_front();

    // The age is looked at last, so a request that is both blocked and too old counts as
    // invalidated. Either way it is dropped, not queued again.
    if (!IsSiteStillFree(request) || !IsStillWanted(*request.unitClass))
        ++DebugCounters().NumFactionAIRequestsToBuildStationsInvalidated;
    else if (ScenarioNow() > request.RequestTime + BuildRequestLifetime)
        ++DebugCounters().NumFactionAIRequestsToBuildStationsTimedOut;
    else
        currentFleetSearch = RequestFleetSearch{.BuildStationRequest = request};
}

// Both counts are kept by the faction as its stations and its fleets' orders change, so neither walks its lists.
bool FactionStationBuildRequestProcessor::IsStillWanted(const UnitClass& unitClass) const {
    // Fleets already on their way to build count as if their stations stood. With 2 stations, 1
    // such fleet and a preferred count of 3, 3 < 3 fails and the request is dropped.
    Faction& faction = *factionAI->GetFaction();
    return faction.GetValidStationPurposeCount(unitClass.stationPurpose) +
               faction.GetCountOfFleetsBuildingStationOfPurpose(unitClass.stationPurpose) <
           factionAI->GetPreferredCountOfUnitClass(unitClass);
}

void FactionStationBuildRequestProcessor::ProcessFleetSearch() {
    const auto& fleets = factionAI->GetFaction()->GetFleets();
    RequestFleetSearch& search = *currentFleetSearch;
    // The list is read afresh each tick and may have shrunk, hence >= and not ==. The search is
    // moved out before it is finished, so the next tick turns to the queue instead of finishing it
    // again.
    if (search.CurrentProcessFleetIndex >= fleets.size())
        return OnFleetSearchFinished(*std::exchange(currentFleetSearch, std::nullopt));

    const Ref<Fleet> fleet = fleets[search.CurrentProcessFleetIndex++];
    const std::optional<float> score = fleet ? ScoreFleetAsBuilder(*fleet, search.BuildStationRequest) : std::nullopt;
    // Scores are zero or below, so the first suitable fleet is taken whatever BestScore holds. On
    // a tie the earlier fleet stays.
    if (score && (!search.BestFleet || *score > search.BestScore)) {
        search.BestFleet = fleet;
        search.BestScore = *score;
    }
}

// Nearest is best, among fleets that are neither too weak for the job nor wasted on it. The rating, in the fleet's
// first line, is asked before the orders, which lie in lines and objects of their own: each check only reads, so a
// fleet too weak for the job is turned away as before, without them.
std::optional<float> FactionStationBuildRequestProcessor::ScoreFleetAsBuilder(
    Fleet& fleet, const FactionAIBuildStationRequest& request) {
    const float required = GetFleetCombatRatingRequiredToBuildStation(*request.unitClass);
    const float rating = fleet.GetCachedSimpleCombatRating();
    if (rating < required / 2) return std::nullopt;
    // A fleet already building a station is passed over whatever the priorities say, so a new
    // order does not replace that work.
    if (!CanOrderFleetToBuildStationConsideringCurrentOrders(fleet) || BuildStationOrder::RunningIn(fleet))
        return std::nullopt;

    // A poor match costs up to five jumps. If 20 is required, a rating below 10 is refused, 20 to
    // 40 costs nothing, 10 costs 5 * 10 / 30, about 1.7, and 50 or more costs the full 5. A fleet
    // rated 50 at two jumps scores -7 and loses to a well matched one at six jumps, with -6.
    const bool isWellMatched = rating >= required && rating <= 2 * required;
    const float mismatch = isWellMatched ? 0 : Clamp01(std::abs(rating - required) / 30);
    return -5 * mismatch - fleet.GetSector()->GetJumpDistanceTo(*request.sector);
}

bool FactionStationBuildRequestProcessor::CanOrderFleetToBuildStationConsideringCurrentOrders(const Fleet& fleet) {
    return FactionAIBase::CanOrderFleetAtPriority(fleet, BuildStationOrderPriority);
}

float FactionStationBuildRequestProcessor::GetFleetCombatRatingRequiredToBuildStation(const UnitClass& unitClass) {
    switch (unitClass.stationPurpose) {
        case StationPurpose::SectorControl: return CombatRatingRequiredForSectorControl;
        case StationPurpose::Refinery:
        case StationPurpose::TradeStation:
        case StationPurpose::Shipyard: return CombatRatingRequiredForMajorStation;
        case StationPurpose::Factory:
        case StationPurpose::Equipment:
        case StationPurpose::Repair:
        case StationPurpose::Outpost:
        case StationPurpose::Scrapyard: return CombatRatingRequiredForGeneralStation;
        // Any purpose not listed above falls to the lowest demand named here, that of a minor
        // station.
        default: return CombatRatingRequiredForMinorStation;
    }
}

void FactionStationBuildRequestProcessor::OnFleetSearchFinished(const RequestFleetSearch& search) {
    FactionAIBuildStationRequest request = search.BuildStationRequest;
    Faction& faction = *factionAI->GetFaction();

    // The best fleet was scored some ticks ago and may have received other orders since, so it is
    // asked again.
    if (!search.BestFleet || !CanOrderFleetToBuildStationConsideringCurrentOrders(*search.BestFleet)) {
        // The request goes to the back of the queue, or is dropped when the queue is full. The
        // test for fleets matters for a freelancer without any, whose limit of one would otherwise
        // keep the request circling until it expired.
        if (!faction.GetFleets().empty() && CanRequestToBuildNewStations()) buildStationRequests.push_back(request);
    } else if (IsSiteStillFree(request) && faction.IsAffordableConsideringReserve(request.unitClass->SaleCost)) {
        OrderFleetToBuildStation(*search.BestFleet, request);
    } else {
        ++DebugCounters().NumFactionAIRequestsToBuildStationsInvalidated;
    }
}

void FactionStationBuildRequestProcessor::OrderFleetToBuildStation(Fleet& fleet,
                                                                   const FactionAIBuildStationRequest& request) {
    Faction& faction = *factionAI->GetFaction();
    // A negative count ends this before an order is made or any money moves.
    const int jumps = faction.Intel->GetMinSectorJumpCount(fleet.GetSector(), request.sector);
    if (jumps < 0) return;

    // Read once, so that the credits put into the order equal those taken from the faction below.
    const int price = request.unitClass->SaleCost;
    BuildStationOrder& order = FleetCommands::NewOrder<BuildStationOrder>();
    order.unitClass = request.unitClass;
    order.sector = request.sector;
    order.SectorPosition = request.SectorPosition;
    order.insufficientCreditsMode = InsufficientCreditsMode::Abort;
    // The extra one gives time to a fleet already in the sector: 600 seconds at no jumps, 1800 at
    // two.
    order.MaxDuration = BuildSecondsPerJump * (1 + jumps);
    order.SetCreditsAndSetAsRestrictedSpend(fleet, price);
    faction.ApplyTransaction(-price, FactionTransactionType::FleetTransfer, {}, fleet.GetLeaderUnit());
    // The order is handed over last, when its site, time limit and credits are all set.
    FleetCommands::Replace(fleet, order);
    ++DebugCounters().NumFactionAIOrdersToBuildStation;
}
