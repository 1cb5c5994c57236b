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

void ActivePatrolOrder::onInit() {
    if (!fleet->GetSector()) return;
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
}

void ActivePatrolOrder::onFleetReachedTarget() {
    NodeIndex += PathDirection;
    if (!PatrolObjective->IsValidIndex(NodeIndex)) {
        TurnOrWrapAtEnd();
        if (!PatrolObjective->IsLooping && NodeIndex == StartNodeIndex) return OnComplete(false);
    }
    ResetTargetPosition();
}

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
