/*
 * Starts a new game by putting the player at a dock, revealing what their faction should know,
 * naming them and then autosaving, in that order. The dock is a fixed one, else a random pick from
 * a list, else the known respawn target nearest to the camera. All these routes end in
 * RespawnAtUnit, which creates the player if needed and may spawn a ship. The discovery steps act
 * on the local faction and are skipped without one.
 */
#include "Engine/Scenario/World.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/WorldDiscoverySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Engine/WorldSeeding/WorldSeeder.h"
#include "Platform/Rendering/Camera.h"
#include "Utils/CollectionExtensions.h"

namespace {

// A jump counts for more than any distance within a sector, and no route for more than any number of jumps.
float RespawnDistance(const Unit& target, Ref<Sector> searchSector, Vector3 searchSectorPosition) {
    constexpr float DistancePerJump = 100000;
    if (target.GetSector() == searchSector) return Distance(target.GetSectorPosition(), searchSectorPosition);
    // Two jumps give 200000. No search sector, or a negative jump count, gives MaxFloat, which
    // ranks the target last without ruling it out.
    const int jumps = searchSector ? target.GetJumpDistTo(*searchSector) : -1;
    return jumps < 0 ? MaxFloat : static_cast<float>(jumps) * DistancePerJump;
}

}  // namespace

DESCRIBE(World) {
    schema.Fields(FIELD(DiscoverNormalJumpGatesInInitialScene), FIELD(DiscoverStaticUnitsInInitialScene),
                  FIELD(DiscoverStationsInInitialScene), FIELD(RevealJumpGates), FIELD(RevealWorldMap),
                  FIELD(RespawnOnNewGame), FIELD(NewGameSpawnLocation), FIELD(NewGameSpawnLocations),
                  FIELD(RespawnTargets), FIELD(RespawnShipPrefab));
}

void World::OnNewGame() {
    if (RespawnOnNewGame) {
        OnRespawnOnNewGame();
        if (engine->GetLocalPlayer() && !engine->GetLocalPlayerSector())
            Log::Warning("Spawned player but pilot does not have a scene");
    }
    // Comes after the respawn, which may create the local player and settles which unit they start
    // in.
    if (const Ref<Faction> playerFaction = engine->GetLocalFaction()) {
        ApplyDiscoverySettings(*playerFaction);
        if (DiscoverStaticUnitsInInitialScene) DiscoverStaticUnitsInCurrentScene();
        if (DiscoverStationsInInitialScene) DiscoverStationUnitsInScene();
        if (DiscoverNormalJumpGatesInInitialScene) DiscoverNormalJumpGatesInScene();
        if (RevealWorldMap) playerFaction->Intel->DiscoverAllSectors();
        if (RevealJumpGates) playerFaction->Intel->DiscoverAllWormholes();
    }
    // The first autosave is written here, before the start's finishing steps, and a loaded game never applies the
    // player's names: without them now, that file would keep the template's names for good.
    ApplyDefaultPlayerNames();
    AutoSaveGameIfRequired();
}

void World::ApplyDiscoverySettings(Faction& playerFaction) {
    // A world without discovery settings relies on the flags in OnNewGame alone.
    if (!Seeder || !Seeder->Settings || !Seeder->Settings->DiscoverySettings) return;
    const WorldDiscoverySettings& discovery = *Seeder->Settings->DiscoverySettings;
    FactionIntel& intel = *playerFaction.Intel;
    // Without DiscoverEverything the normal gates are the most this grants; with it they are
    // entered whatever DiscoverAllNormalJumpGates says.
    if (!discovery.DiscoverEverything) {
        if (discovery.DiscoverAllNormalJumpGates) intel.EnterAllWormholes(false);
        return;
    }

    intel.DiscoverAllSectors();
    intel.EnterAllWormholes(false);
    engine->EnumerateUnits([&](Unit& unit) {
        // Ships stay unknown here, and so do stations and asteroids that no faction owns.
        const bool isLandmark = HasAny(unit.GetUnitType(), UnitType::Station | UnitType::Asteroid);
        if (isLandmark && unit.GetFaction() && unit.IsDiscoverableType()) intel.DiscoverUnit(unit, true);
    });
    // Drops trader targets worked out while these stations were still unknown.
    playerFaction.InvalidateTraderTargets();
}

void World::AutoSaveGameIfRequired() {
    const Ref<Unit> root = engine->GetPlayerRootUnit();
    if (!root || !GameController::Instance()->GameSaveEnabled) return;
    // A static root unit, such as a station holding the player's ship, is what counts as docked.
    if (!GameSettings::Current().SaveOnlyWhenDocked || root->IsStatic()) engine->AutoSaveIfPossible();
}

void World::OnRespawnOnNewGame() {
    if (const auto dock =
            NewGameSpawnLocation ? NewGameSpawnLocation : CollectionExtensions::GetRandom(NewGameSpawnLocations))
        RespawnAtUnit(dock);
    else
        Respawn();
}

void World::Respawn() {
    const Ref<Sector> sector = engine->GetActiveSector();
    const Vector3 camera = GameController::Instance()->GetMainCamera()->GetObject().GetPosition();
    // Without an active sector the camera position goes in unconverted, and only targets that have
    // no sector either are measured by distance.
    RespawnAtUnit(GetRespawnUnit(sector, sector ? sector->ToLocalPosition(camera) : camera));
}

Ref<UnitComponentHolder> World::GetRespawnUnit(Ref<Sector> searchSector, Vector3 searchSectorPosition) const {
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    Ref<UnitComponentHolder> nearest;
    float nearestDistance = 0;
    for (const Ref<UnitComponentHolder>& target : RespawnTargets) {
        // The discovery test needs a local faction, so without one every target that is set
        // qualifies. If all are skipped the result is null, and RespawnAtUnit then leaves the
        // player where they are.
        if (!target || (playerFaction && !playerFaction->Intel->IsSectorDiscovered(target->GetUnit()->GetSector())))
            continue;
        const float distance = RespawnDistance(*target->GetUnit(), searchSector, searchSectorPosition);
        // Testing nearest first lets in a first candidate even at MaxFloat; on a tie the earlier
        // target in the list stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = target;
        nearestDistance = distance;
    }
    return nearest;
}

void World::RespawnAtUnit(Ref<UnitComponentHolder> respawnDock) {
    Log::Info("World is spawning player at: {0}", respawnDock);
    if (!respawnDock) return;
    // The player must exist before the next steps, because the ship takes the local faction and
    // the local person is moved.
    RespawnPlayerIfNull();
    if (!engine->GetLocalPlayer()) return Log::Error("Cannot respawn player at unit. No player set");
    if (RespawnShipPrefab) SpawnRespawnShip(*respawnDock->GetUnit());
    engine->GetLocalPerson()->SetCurrentUnit(respawnDock->GetUnit());
}

void World::RespawnPlayerIfNull() {
    if (!engine->GetLocalPlayer()) engine->SetLocalPlayer(SpawnNewPlayer());
}

void World::SpawnRespawnShip(Unit& dock) {
    const Ref<Unit> ship =
        WorldHelper::SpawnUnitAndInstallComponents(*RespawnShipPrefab, dock.GetSector(), true, false);
    ship->SetFaction(engine->GetLocalFaction());
    // A ship that can't dock is placed outside the dock instead of being lost.
    if (!ship->GetComponents()->TryDockInUnit(dock))
        ship->GetObject().SetLocalPosition(UnitExtensions::GetSafeUndockSectorPosition(dock, ship));
    ship->UpdateGasCloud();
}
