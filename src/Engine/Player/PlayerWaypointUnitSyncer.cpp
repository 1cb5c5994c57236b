/*
 * Gives waypoints something visible to point at by placing marker units where the target is a bare
 * position or a unit the player's faction has not discovered. Every frame UpdateMarkers moves the
 * active markers or retires them; at a slower interval CheckPaths looks for paths that newly need
 * one. Both rely on PathNeedsMarker, so they agree on when a marker belongs. Markers are created
 * once per path id and reused.
 */
#include "Engine/Player/PlayerWaypointUnitSyncer.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"

namespace {

// Without a local faction nothing counts as discovered, so each set waypoint gets a marker.
bool PathNeedsMarker(Ref<PlayerWaypointPath> path) {
    if (!path || !path->HasWaypoint()) return false;
    const Ref<Unit> target = path->GetWaypoint()->TargetUnit;
    const Ref<Faction> faction = EngineKVO::Instance()->GetLocalFaction();
    return !target || !faction || !faction->Intel->IsUnitDiscoveredUsingDefaultDiscoveryAge(target);
}

}  // namespace

DESCRIBE(PlayerWaypointUnitSyncer) {
    schema.Fields(FIELD(CustomWaypointPrefab), FIELD(MissionWaypointPrefab), FIELD(SyncWithWaypointsInterval));
}

void PlayerWaypointUnitSyncer::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    UpdateMarkers();
    // Measured in real time, so the check also runs while the game is paused.
    if (Time::Real() <= nextCheckMissionWaypointsTime) return;
    nextCheckMissionWaypointsTime = Time::Real() + SyncWithWaypointsInterval;
    CheckPaths();
}

void PlayerWaypointUnitSyncer::UpdateMarkers() {
    for (const Ref<UnitWaypoint>& marker : activeWaypointUnits) {
        if (!marker) continue;
        Unit& unit = *marker->GetUnit();
        if (const Ref<PlayerWaypointPath> path = marker->GetPlayerWaypointPath(); PathNeedsMarker(path)) {
            unit.SetSector(path->GetWaypoint()->GetTargetSector());
            unit.GetObject().SetLocalPosition(path->GetWaypoint()->GetTargetSectorPosition());
        } else {
            // Retired, not destroyed: the unit leaves its sector and waits in allWaypointUnits.
            // The cleared path is what the erase below goes by, which runs after the loop so as
            // not to disturb it.
            unit.SetSector({});
            marker->SetPlayerWaypointPath({});
        }
    }
    std::erase_if(activeWaypointUnits,
                  [](const Ref<UnitWaypoint>& marker) { return !marker || !marker->GetPlayerWaypointPath(); });
}

void PlayerWaypointUnitSyncer::CheckPaths() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    if (!player) return;
    CheckPath(player->GetWaypointController()->GetCustomPath());
    for (const Ref<PlayerWaypointPath>& path : player->GetWaypointController()->GetMissionPaths()) CheckPath(*path);
}

// The path id is the slot in the array, so only ids 0 to 7 can have a marker. A new marker gets
// its position from the next UpdateMarkers.
void PlayerWaypointUnitSyncer::CheckPath(PlayerWaypointPath& path) {
    if (path.UniqueId >= MaxWaypointUnits || !PathNeedsMarker(path)) return;
    Ref<UnitWaypoint>& marker = allWaypointUnits.at(path.UniqueId);
    if (!marker) {
        const Ref<Unit> unit = Instantiate(path.IsCustomPath ? *CustomWaypointPrefab : *MissionWaypointPrefab);
        unit->Init(true);
        marker = unit->GetComponent<UnitWaypoint>();
        marker->Init();
    }
    marker->SetPlayerWaypointPath(path);
    if (std::ranges::find(activeWaypointUnits, marker) == activeWaypointUnits.end())
        activeWaypointUnits.push_back(marker);
}
