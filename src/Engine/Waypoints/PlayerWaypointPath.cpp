/*
 * Maintains the list of navpoints that leads from the player's unit to one waypoint. UpdatePath
 * drives it: it drops or replaces a waypoint that is invalid, lost or reached, writes a single
 * navpoint when a moving target shares the player's sector, and otherwise calls PathFind at a
 * limited rate. SetWaypoint raises the changed flag, which UpdatePath lowers just before a search.
 */
#include "Engine/Waypoints/PlayerWaypointPath.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"

namespace {

// The flag tells a waypoint whose unit is gone from one that never had a unit, for which an empty
// TargetUnit is normal.
bool IsValid(const PlayerWaypoint& waypoint) {
    return waypoint.GetTargetSector() && (!waypoint.HadSceneObject || waypoint.TargetUnit);
}

}  // namespace

// A new waypoint leaves the old route in place until the next search. An empty one must clear it
// here, because UpdatePath returns early without a waypoint.
void PlayerWaypointPath::SetWaypoint(std::optional<PlayerWaypoint> value) {
    waypoint = value;
    waypointHasChanged = true;
    if (!waypoint) waypointPath.clear();
}

bool PlayerWaypointPath::IsFirstNavpoint(const Unit& unit) const {
    return waypoint && !waypointPath.empty() && waypointPath.front().TargetSectorObject == unit;
}

std::optional<WorldNavpoint> PlayerWaypointPath::GetFirstWaypoint() const {
    if (!waypoint || waypointPath.empty()) return {};
    return waypointPath.front();
}

Colour PlayerWaypointPath::GetWaypointColor() const {
    const Ref<ColorSettings> colours = GameSettings::Current().colorSettings;
    if (!colours) return {1, 1, 1, 1};
    return IsCustomPath ? colours->WaypointCustomColor : colours->WaypointMissionColor;
}

// Without a faction, its intel or a target unit, nothing counts as lost. UpdatePath passes the
// target itself as the unit, so the target's own sector decides which persist time applies.
bool PlayerWaypointPath::LostTrackOfCustomPathTarget(const Unit& unit) const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : Ref<Faction>{};
    if (!faction || !faction->Intel || !waypoint || !waypoint->TargetUnit) return false;
    const IntelSettings& intel = *GameSettings::Current().intelSettings;
    const float maxAge =
        unit.IsInActiveSector() ? intel.NonStaticTargetPersistTimeActiveSector : intel.NonStaticTargetPersistTime;
    return !faction->Intel->IsUnitDiscovered(waypoint->TargetUnit, maxAge);
}

// Compares root units, so the player has arrived when their unit and the target belong to the same
// root, even if they are different units.
bool PlayerWaypointPath::IsPlayerAtWaypoint() const {
    if (!waypoint || !waypoint->TargetUnit) return false;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> current = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    return current && current->GetRootUnit() == waypoint->TargetUnit->GetRootUnit();
}

void PlayerWaypointPath::UpdatePath(bool forcePathRefresh) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{};
    const Ref<Person> person = player ? player->GetPerson() : Ref<Person>{};
    const Ref<Sector> playerSector = person ? person->GetSector() : Ref<Sector>{};
    if (!playerSector || !waypoint) return;
    if (!IsValid(*waypoint)) {
        SetWaypoint({});
        return;
    }
    const Ref<Unit> target = waypoint->TargetUnit;
    // Only what moves can be lost sight of: a station stays where the player last knew it.
    if (IsCustomPath && target && !target->IsStatic() && LostTrackOfCustomPathTarget(*target)) {
        Notices::Show("Lost track of target waypoint");
        // The target's place is copied at this moment. The new waypoint has no unit, so it stays
        // there and no longer follows the target.
        SetWaypoint(PlayerWaypoint::FromSectorPosition(target->GetSector(), target->GetSectorPosition()));
        AutoRemoveWaypoint = true;
        return;
    }
    if (IsPlayerAtWaypoint() && AutoRemoveWaypoint) {
        Notices::Show("Waypoint Reached");
        SetWaypoint({});
        return;
    }
    const bool movingTarget = target && !target->IsStatic();
    // A moving target in the same sector gets a fresh position on every call, without the
    // pathfinder and regardless of the timer or a forced refresh.
    if (movingTarget && target->GetSector() == playerSector) {
        waypointPath.assign(1, WorldNavpoint::FromSectorPosition(playerSector, target->GetSectorPosition()));
        waypointPath.front().TargetSectorObject = target;
        lastKnownPlayerScene = playerSector;
        return;
    }
    // A fixed target needs a new search only after a change of sector or waypoint, or when the
    // route is empty; a moving one in another sector goes straight to the timer. After a search at
    // second 10 with the default of 2, the next unforced one has to wait until after second 12,
    // even if the player changes sector at 11.
    if (!forcePathRefresh) {
        if (playerSector == lastKnownPlayerScene && !waypointHasChanged && !waypointPath.empty() && !movingTarget)
            return;
        if (!(Time::Now() > nextWaypointPathCalc)) return;
    }
    waypointHasChanged = false;
    lastKnownPlayerScene = playerSector;
    PathFind();
    nextWaypointPathCalc = Time::Now() + WaypointPathCalculationFrequency;
}

void PlayerWaypointPath::PathFind() {
    // Cleared before the checks, so a search that can't start leaves no route instead of an
    // outdated one. UpdatePath then tries again when the timer allows.
    waypointPath.clear();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : Ref<Faction>{};
    const Ref<Unit> current = engine ? engine->GetPlayerUnit() : Ref<Unit>{};
    const Ref<Sector> endSector = waypoint ? waypoint->GetTargetSector() : Ref<Sector>{};
    if (!faction || !current || !current->GetSector() || !endSector) return;
    const AdvPathfinder::PathfindResult result =
        AdvPathfinder::Pathfind(*current->GetSector(), current->GetSectorPosition(), *endSector,
                                waypoint->GetTargetSectorPosition(), *faction, waypointPath);
    // Ties the last navpoint to the target unit, which lets IsFirstNavpoint recognise the target
    // once it is the next place to fly to.
    if (result.IsSuccess && !waypointPath.empty()) waypointPath.back().TargetSectorObject = waypoint->TargetUnit;
}
