/*
 * Keeps fleets on the move by choosing one destination after another and passing each to the fleet
 * as its navigation target. Choosing and aiming are separate: arrival or tick stores a choice, and
 * resetTargetPosition hands the stored choice over, leaving the navigation target alone if there
 * is none. A patrol's choice is an index stepped along its path, while the other orders draw
 * random places clear of obstacles or, when exploring, may pick a wormhole.
 */
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ActivePatrolOrder) {}
DESCRIBE(ActiveWanderingOrder) {}
DESCRIBE(ActiveRoamLocationsOrder) {}
DESCRIBE(ActiveExploreOrder) {}
DESCRIBE(ActiveExploreSectorOrder) {}

namespace {

Vector3 DrawPlaceToVisit(Sector& sector, float gateDistances, LayerMask obstacles) {
    constexpr float Clearance = 50;
    return SectorExtensions::GetRandomSafeDeploymentSectorPosition(sector, 0, gateDistances, Clearance, obstacles);
}

}  // namespace

bool ActivePatrolOrder::IsValid() const { return PatrolObjective->GetNodeCount() > 0; }

void ActivePatrolOrder::RequestTargetRecords() const { PatrolObjective.RequestObject(sizeof(void*)); }

void ActivePatrolOrder::onInit() {
    if (!fleet->GetSector()) return;
    // The nearest node is both the first target and the mark by which onFleetReachedTarget knows
    // that the round is done. On an open path of 5 nodes, 5 / 2 is 2, so a start at 0 or 1 goes up
    // and one at 2, 3 or 4 goes down; a loop keeps its direction.
    NodeIndex = StartNodeIndex = PatrolObjective->FindNearestNodeIndex(*fleet->GetSector(), fleet->GetSectorPosition());
    // Head for the farther end first.
    if (NodeIndex >= 0 && !PatrolObjective->IsPathALoop())
        PathDirection = NodeIndex < PatrolObjective->GetNodeCount() / 2 ? 1 : -1;
}

void ActivePatrolOrder::resetTargetPosition() {
    // A node beyond the path (progress kept from a path that has since lost nodes) would leave the fleet waiting
    // for a target that never comes: it heads for the nearest node instead.
    if (!PatrolObjective->IsValidIndex(NodeIndex) && fleet->GetSector())
        NodeIndex = PatrolObjective->FindNearestNodeIndex(*fleet->GetSector(), fleet->GetSectorPosition());
    if (!PatrolObjective->IsValidIndex(NodeIndex)) return;
    const IPatrolPathNode& node = PatrolObjective->GetNodeAtIndex(NodeIndex);
    fleet->SetTargetToSectorPosition(this, node.GetSector(), node.GetSectorPosition());
    FlyFarEnoughInto(node);
}

// A fleet reaches a point within its own radius of it, so two nodes closer than twice that would both be reached
// from the gap between them, one each tick, with the fleet standing still. A node of the fleet's own sector counts
// as reached only once the fleet has flown at least half its way to it. The end node that is targeted once more at
// a turn is left as it is: it is reached where the fleet stands.
void ActivePatrolOrder::FlyFarEnoughInto(const IPatrolPathNode& node) {
    if (NodeIndex == reachedNodeIndex || node.GetSector() != fleet->GetSector()) return;
    // Height is left out of the distance. With the next node 300 away the reach is capped at 150,
    // so even a fleet of radius 200 has to fly half the way.
    const float distance = Distance(WithY(node.GetSectorPosition(), 0), WithY(fleet->GetSectorPosition(), 0));
    fleet->GetNavTarget().MaxReach = distance / 2;
}

void ActivePatrolOrder::onFleetReachedTarget() {
    // Noted before the index moves on, so that FlyFarEnoughInto can recognise an end node targeted
    // a second time after a turn.
    reachedNodeIndex = NodeIndex;
    NodeIndex += PathDirection;
    if (!PatrolObjective->IsValidIndex(NodeIndex)) {
        TurnOrWrapAtEnd();
        // Judged only when the index has left the path. On an open path of 4 nodes started at 0,
        // the fleet goes up to 3 and back, the index falls to -1, is put back to 0 and the order
        // completes.
        if (!PatrolObjective->IsLooping && NodeIndex == StartNodeIndex) return OnComplete(false);
    }
    ResetTargetPosition();
}

// Expects an index one step outside the path. With 4 nodes, a loop turns 4 into 0 and -1 into 3
// and keeps its direction; an open path turns 4 into 3 and -1 into 0 and flips the direction, so
// the end node is targeted again before the way back.
void ActivePatrolOrder::TurnOrWrapAtEnd() {
    const int lastIndex = PatrolObjective->GetNodeCount() - 1;
    if (PatrolObjective->IsPathALoop()) {
        NodeIndex = NodeIndex < 0 ? lastIndex : 0;
    } else {
        NodeIndex = NodeIndex < 0 ? 0 : lastIndex;
        PathDirection = -PathDirection;
    }
}

void ActivePatrolOrder::OnNodeChanged() {
    LogWrapper::Trace("Change aipath node index to {0}", NodeIndex);
    ResetTargetPosition();
}

std::string ActivePatrolOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    if (!IsValid()) return Base::GetStatusTextInternal(localFaction);
    if (!PatrolObjective->IsValidIndex(NodeIndex)) return "Move to waypoint";
    const IPatrolPathNode& node = PatrolObjective->GetNodeAtIndex(NodeIndex);
    return Format("Move to waypoint {0} in {1}: {{{2}}}", NodeIndex + 1, node.GetSector()->Name,
                  TextFormattingHelper::FormatSectorPosition(node.GetSectorPosition()));
}

void ActiveWanderingOrder::tick(float) {
    constexpr float FindTargetInterval = 10;  // seconds
    if (currentTargetSector || Time::Now() <= nextFindTargetTime) return;
    // Set before the search, so that one that finds nothing also waits 10 seconds for the next.
    nextFindTargetTime = Time::Now() + FindTargetInterval;
    FindNewTarget();
}

void ActiveWanderingOrder::resetTargetPosition() {
    if (currentTargetSector) fleet->SetTargetToSectorPosition(this, currentTargetSector, currentTargetSectorPosition);
}

void ActiveWanderingOrder::onFleetReachedTarget() {
    ClearTarget();
    FindNewTarget();
}

void ActiveRoamLocationsOrder::FindNewTarget() {
    currentTargetSector = CollectionExtensions::GetRandom(FindSectorsInRangeOf(fleet->GetHomeSectorOrCurrent()));
    if (currentTargetSector)
        currentTargetSectorPosition =
            DrawPlaceToVisit(*currentTargetSector, 0.8f, GameController::Instance()->NonOVerlappingUnitsMask);
}

// An unexplored way out comes first. Without one, a roll gives a 1 in 4 chance of any known
// wormhole, and if the roll fails or none is known the fleet visits a place in its present sector.
void ActiveExploreOrder::FindNewTarget() {
    constexpr float KnownWormholeChance = 0.25f;
    Ref<Wormhole> wormhole = GetFirstUnexploredWormholeWithTargetInCurrentScene();
    if (!wormhole && Random::Value() < KnownWormholeChance)
        wormhole = GetAnyDiscoveredWormholeWithTargetInCurrentScene();
    if (wormhole)
        SetTargetToWormhole(wormhole);
    else
        SetTargetToRandomPositionInCurrentSector();
}

std::vector<Ref<Wormhole>> ActiveExploreOrder::GetKnownWormholes() const {
    std::vector<Ref<Wormhole>> known;
    for (const Ref<Unit>& unit : fleet->GetSector()->GetUnitsByType(UnitType::Wormhole))
        if (GetFaction()->Intel->IsUnitDiscoveredOrOwned(unit) && unit->GetWormholeComponent()->GetActualTargetSector())
            known.push_back(unit->GetWormholeComponent());
    return known;
}

// Draws at random among the known wormholes whose far sector is undiscovered, in spite of First in
// its name.
Ref<Wormhole> ActiveExploreOrder::GetFirstUnexploredWormholeWithTargetInCurrentScene() const {
    std::vector<Ref<Wormhole>> unexplored = GetKnownWormholes();
    std::erase_if(unexplored, [this](const auto& wormhole) {
        return GetFaction()->Intel->IsSectorDiscovered(wormhole->GetActualTargetSector());
    });
    return CollectionExtensions::GetRandom(unexplored);
}

Ref<Wormhole> ActiveExploreOrder::GetAnyDiscoveredWormholeWithTargetInCurrentScene() const {
    return CollectionExtensions::GetRandom(GetKnownWormholes());
}

// The sector has to go, because resetTargetPosition takes the wormhole only when no sector is set.
// Called with null it clears both, which is how ClearTarget uses it.
void ActiveExploreOrder::SetTargetToWormhole(Ref<Wormhole> wormhole) {
    currentTargetSector = {};
    currentTargetWormhole = wormhole;
}

void ActiveExploreOrder::SetTargetToRandomPositionInCurrentSector() {
    currentTargetSector = fleet->GetSector();
    currentTargetSectorPosition =
        DrawPlaceToVisit(*currentTargetSector, 0.9f, GameController::Instance()->StaticNonOverlappingMask);
}

void ActiveExploreOrder::resetTargetPosition() {
    if (!currentTargetSector && currentTargetWormhole)
        fleet->SetTargetToWormhole(this, *currentTargetWormhole);
    else
        Base::resetTargetPosition();
}

void ActiveExploreOrder::OnFleetEnteredWormhole(Wormhole& wormhole) {
    if (currentTargetWormhole == wormhole) ClearTarget();
}

void ActiveExploreSectorOrder::tick(float) {
    // Tries again at each tick while there is no position, with no waiting time in between.
    if (!currentTargetSectorPosition) FindNewExplorationTarget();
}

void ActiveExploreSectorOrder::FindNewExplorationTarget() {
    if (!ExploreSectorObjective->sector) return;
    currentTargetSectorPosition =
        DrawPlaceToVisit(*ExploreSectorObjective->sector, GameSettings::Current().MaxExploreRangeGateDistanceMultiplier,
                         GameController::Instance()->NonOVerlappingUnitsMask);
}

void ActiveExploreSectorOrder::resetTargetPosition() {
    if (ExploreSectorObjective->sector && currentTargetSectorPosition)
        fleet->SetTargetToSectorPosition(this, ExploreSectorObjective->sector, *currentTargetSectorPosition);
}
