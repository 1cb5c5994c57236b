/*
 * Feeds waypoints to path objects and keeps their routes up to date. Init builds a pool of mission
 * paths, and each update collects the active mission's waypoints, assigns them in order to the
 * first paths of the pool, then updates the custom path and the paths in use. The active list only
 * refers to objects that the pool owns.
 */
#include "Engine/Waypoints/PlayerWaypointController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Player/GamePlayer.h"

DESCRIBE(PlayerWaypointController) { schema.Fields(FIELD(MaxMissionPaths)); }

void PlayerWaypointController::Init() {
    customPath.IsCustomPath = true;
    customPath.UniqueId = CustomWaypointPathId;
    missionPathCache.clear();
    // Ids start at 1 because 0 belongs to the custom path.
    for (int id = 1; id <= MaxMissionPaths; ++id) {
        auto path = std::make_unique<PlayerWaypointPath>();
        path->UniqueId = id;
        missionPathCache.push_back(std::move(path));
    }
}

void PlayerWaypointController::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    RepopulateWaypointCache(engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{});
    ApplyWaypointsToMissionPaths();
    customPath.UpdatePath(false);
    // Loops over a copy, so the loop stays valid if activeMissionPaths changes during an update.
    for (const Ref<PlayerWaypointPath>& path : std::vector(activeMissionPaths))
        if (path) path->UpdatePath(false);
}

void PlayerWaypointController::UpdateMissionPathWaypoints() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    RepopulateWaypointCache(engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{});
    ApplyWaypointsToMissionPaths();
}

void PlayerWaypointController::RefreshActiveMissionPaths() {
    for (const Ref<PlayerWaypointPath>& path : std::vector(activeMissionPaths))
        if (path) path->UpdatePath(true);
}

void PlayerWaypointController::RefreshAllPaths() {
    RefreshActiveMissionPaths();
    RefreshCustomPath();
}

void PlayerWaypointController::PopulateWaypointCacheFromMission(const Mission& mission) {
    mission.AddWaypointsToList(waypointCache);
}

void PlayerWaypointController::RepopulateWaypointCache(Ref<GamePlayer> player) {
    waypointCache.clear();
    if (!player) return;
    if (const Ref<Mission> mission = player->GetActiveMission()) PopulateWaypointCacheFromMission(*mission);
}

void PlayerWaypointController::ApplyWaypointsToMissionPaths() {
    activeMissionPaths.clear();
    // Waypoints beyond the pool get no route: with 8 paths and 10 waypoints, the last two are left
    // out.
    const size_t count = std::min(missionPathCache.size(), waypointCache.size());
    for (size_t i = 0; i < count; ++i) {
        // This marks the path as changed every frame, so it is the timer in UpdatePath that limits
        // how often a mission route is searched.
        missionPathCache[i]->SetWaypoint(waypointCache[i]);
        activeMissionPaths.push_back(missionPathCache[i].get());
    }
}
