#pragma once

#include "Engine/Scenario/WorldBase.h"

class Faction;
class Sector;
class Unit;
class UnitComponentHolder;

// The standard world: a new game puts the player at a dock, shows them their surroundings and autosaves.
class World : public WorldBase {
    COMPONENT(World, WorldBase)

public:
    bool DiscoverNormalJumpGatesInInitialScene = true;
    bool DiscoverStaticUnitsInInitialScene = true;
    bool DiscoverStationsInInitialScene = false;
    bool RevealJumpGates = false;
    bool RevealWorldMap = false;

    bool RespawnOnNewGame = true;
    Ref<UnitComponentHolder> NewGameSpawnLocation;
    std::vector<Ref<UnitComponentHolder>> NewGameSpawnLocations;  // one at random, without the above
    std::vector<Ref<UnitComponentHolder>> RespawnTargets;         // the nearest, without either
    Ref<Unit> RespawnShipPrefab;

    void Respawn();
    void RespawnAtUnit(Ref<UnitComponentHolder> respawnDock);
    void RespawnPlayerIfNull();
    Ref<UnitComponentHolder> GetRespawnUnit(Ref<Sector> searchSector, Vector3 searchSectorPosition) const;
    void AutoSaveGameIfRequired();

protected:
    void OnNewGame() override;
    virtual void OnRespawnOnNewGame();

private:
    void SpawnRespawnShip(Unit& dock);
    void ApplyDiscoverySettings(Faction& playerFaction);
};
