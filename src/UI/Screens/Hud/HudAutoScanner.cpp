/*
 * Scans the surroundings of the player's unit at intervals of real time and sums up what is there.
 * OnUpdate starts a scan when one is due; PopulateSceneUnitCache gathers the candidates with their
 * distances, and a pass over them fills a TargetScanResult. Cache and result are stored before
 * ScanComplete is raised, so listeners can read both. The check that the HUD's current target is
 * still valid does not wait for a scan.
 */
#include "UI/Screens/Hud/HudAutoScanner.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

// Height is left out: for units at (0, 0, 0) and (3, 50, 4) the result is 5.
float HorizontalDistance(const Unit& a, const Unit& b) {
    const Vector3 p = a.GetSectorPosition(), q = b.GetSectorPosition();
    return Length(Vector3{p.x - q.x, 0, p.z - q.z});
}

}  // namespace

DESCRIBE(HudAutoScanner) { schema.Fields(FIELD(AutoSearchTargetsInterval), FIELD(hudScreen)); }

void HudScanner::PopulateSceneUnitCache(std::vector<HudScannerUnit>& unitCache) {
    // Cleared before the tests below, so that without a player unit, faction or sector the caller
    // gets an empty cache, not the one from before.
    unitCache.clear();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    if (!playerUnit || !playerUnit->GetFaction() || !playerUnit->GetSector()) return;
    Sector& sector = *playerUnit->GetSector();
    const Ref<Faction> faction = playerUnit->GetFaction();

    std::vector<Ref<Unit>> units;
    faction->Intel->GetDiscoveredUnitIdsInSectorNonAlloc(
        sector, units, GameSettings::Current().intelSettings->NonStaticTargetPersistTimeWhenPlayerPilotting);
    for (const Ref<Unit>& unit : units) {
        if (!unit || unit == playerUnit || !unit->GetActiveUnit() || !unit->IsTargettable(faction)) continue;
        unitCache.push_back({unit, HorizontalDistance(*playerUnit, *unit)});
    }
    // Waypoints are taken from the sector itself, so they need be neither discovered by the
    // faction nor targettable.
    for (const Ref<Unit>& waypoint : sector.GetUnitsByType(UnitType::Waypoint))
        if (waypoint) unitCache.push_back({waypoint, HorizontalDistance(*playerUnit, *waypoint)});
}

bool HudAutoScanner::IsUnitInScanCache(const Unit& unit) const {
    return std::ranges::any_of(scannedUnitCache, [&](const HudScannerUnit& entry) { return entry.unit == unit; });
}

void HudAutoScanner::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    if (!playerUnit || !playerUnit->GetActiveUnit()) return;
    // The due time starts at 0, so the first scan comes without a wait, and setting it back to 0
    // brings the next one forward. The interval counts from the end of a scan.
    if (Time::Real() > nextAutoSearchTargetsTime) {
        PerformTargetScan(*playerUnit);
        nextAutoSearchTargetsTime = Time::Real() + AutoSearchTargetsInterval;
    }
    ClearCurrentTargetWhenInvalid();
}

void HudAutoScanner::ClearCurrentTargetWhenInvalid() {
    const Ref<HudScreen> hud = hudScreen ? hudScreen : HudScreen::Instance();
    if (hud && hud->GetCurrentTarget()) hud->ClearTargetIfInvalid();
}

void HudAutoScanner::PerformTargetScan(Unit& playerUnit) {
    if (playerUnit.IsDocked()) {
        // Docked, the player has an empty result, and ScanComplete is still raised so that
        // listeners drop what they showed from the scan before.
        lastScanResult = {};
    } else {
        lastScanResult = PerformTargetScan(scannedUnitCache);
        if (lastScanResult.HostileTargetsInCombat) EngineKVO::Instance()->NotifyPlayerInCombat();
    }
    ScanComplete(*this);
}

// Fills the vector it is given and returns the result without storing either; the overload above
// does that by passing the member and assigning lastScanResult. Needs an engine instance.
TargetScanResult HudAutoScanner::PerformTargetScan(std::vector<HudScannerUnit>& cache) const {
    HudScanner::PopulateSceneUnitCache(cache);
    TargetScanResult result;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const float combatDistance =
        GameSettings::Current().gameplaySettings->NotifyPlayerTargettedMaxDistanceToTriggerInCombat;

    for (const HudScannerUnit& entry : cache) {
        const Unit& unit = *entry.unit;
        const UnitType type = unit.GetUnitType();
        result.UnitTypeMask = result.UnitTypeMask | type;
        result.ShipTargets |= type == UnitType::Ship;
        result.StationTargets |= type == UnitType::Station;
        result.GateTargets |= type == UnitType::Wormhole;
        if (type == UnitType::Cargo) {
            result.CargoTargets = true;
            // Of three pieces of cargo, one without a faction, one of the player's and one of
            // another faction, two are counted, while CargoTargets is set by any of them.
            if (!unit.GetFaction() || unit.GetFaction() == player) ++result.TractorableCargoCount;
        } else if (type != UnitType::NavBuoy && type != UnitType::None) {
            ++result.NonCargoCount;
        }

        // The player's own faction is left out before hostility is asked about. A hostile unit
        // does not reach the ownership test below.
        if (player && unit.GetFaction() != player && unit.IsHostileTo(player)) {
            result.HostileTargets = true;
            if (type == UnitType::Ship || type == UnitType::Station) ++result.HostileShipAndStationCount;
            // Unarmed hostiles count as hostile but set neither combat flag. The two flags are
            // independent: an armed ship beyond combatDistance that targets a player's unit sets
            // the second and not the first.
            if (unit.IsArmed()) {
                if (entry.DistanceFromLocalUnitIgnoringY < combatDistance) result.HostileTargetsInCombat = true;
                const Ref<NpcPilot> pilot = unit.GetNpcPilot();
                if (pilot && pilot->HasCombatTargetOrGroupInCombat() && pilot->GetCombatTarget() &&
                    pilot->GetCombatTarget()->IsOwnedByPlayer())
                    result.HostileTargetsInCombatTargettingPlayerFaction = true;
            }
        } else if (unit.IsOwnedByPlayer()) {
            result.OwnedTargets = true;
        }
    }
    return result;
}
