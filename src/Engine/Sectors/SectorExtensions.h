#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class PlayerWaypointPath;
class Sector;
class SectorObject;
class Unit;

// What a sector holds for the player, how lawless it is, and where in it something new can go.
namespace SectorExtensions {

// The player's view; all false without a local faction.
bool IsDiscoveredByLocalFaction(const Sector& sector);
bool ContainsPlayerProperty(const Sector& sector);
bool ContainsPlayerStations(const Sector& sector);
bool ContainsPlayerShips(const Sector& sector);
bool ContainsPlayerFleets(const Sector& sector);
bool ContainsDiscoveredStationsHostileToPlayer(const Sector& sector);
bool ContainsDiscoveredShipsHostileToPlayer(const Sector& sector);
bool ContainsRecentlyDiscoveredStationsHostileToPlayer(const Sector& sector, double maxAgeOfDiscovery);
bool ContainsRecentlyDiscoveredShipsHostileToPlayer(const Sector& sector, std::optional<double> maxAgeOfDiscovery = {});
bool ContainsPlayerWaypointTarget(const Sector& sector);
bool ContainsPlayerWaypointTarget(const Sector& sector, const PlayerWaypointPath& path);
bool ContainsPlayerCustomWaypointTarget(const Sector& sector);
bool ContainsPlayerMissionWaypointTarget(const Sector& sector);
bool IsOnPlayerWaypointPath(const Sector& sector);
bool IsOnPlayerWaypointPath(const Sector& sector, const PlayerWaypointPath& path);
bool IsExcludedFromPlayerNavigation(const Sector& sector);
bool IsControlledByPlayer(const Sector& sector);

// Hostility and lawlessness
bool ContainsHostileStationsIgnoringIntel(const Sector& sector, Ref<Faction> faction);
bool HasStationsHostileToFaction(const Sector& sector, Ref<Faction> faction);
bool HasBandits(const Sector& sector);
int GetUnstableWormholeCount(const Sector& sector);
int GetValidShipCount(const Sector& sector);
std::vector<Ref<Unit>> GetMajorBanditStations(const Sector& sector);
Ref<Unit> GetSectorHQ(const Sector& sector);

// Random sector positions, at height 0
Vector3 GetRandomSectorPositionWithinGateDistance(const Sector& sector, float gateDistanceMultiplier = 0.9f);
Vector3 GetRandomSectorPositionWithinBounds(const Sector& sector, float distanceMultiplier);
Vector3 GetRandomSectorPositionOutsideGateDistance(const Sector& sector, float minGateDistanceMultiplier);
Vector3 GetRandomSectorPositionAtBoundary(const Sector& sector, float minMultiplier, float maxMultiplier);
Vector3 GetRandomFringeSectorPosition(const Sector& sector);

// Random positions that are free of other objects. The plain forms settle for an occupied one. Without a mask, the
// units that may not overlap are avoided.
Vector3 GetRandomSafeDeploymentSectorPosition(Sector& sector, float minGateDistanceMultiplier,
                                              float maxGateDistanceMultiplier, float objectRadius, LayerMask layerMask);
Vector3 GetRandomSafeDeploymentSectorPosition(Sector& sector, float gateDistanceMultiplier, float objectRadius,
                                              std::optional<LayerMask> layerMask = {});
std::optional<Vector3> GetRandomSafeDeploymentSectorPositionOrNull(Sector& sector, float gateDistanceMultiplier,
                                                                   float objectRadius,
                                                                   std::optional<LayerMask> layerMask = {});
Vector3 GetRandomSafeDeploymentSectorPositionFromGateDistance(Sector& sector, float gateDistance, float objectRadius,
                                                              std::optional<LayerMask> layerMask = {});
std::optional<Vector3> GetRandomSafeDeploymentSectorPositionFromDistanceOrNull(Sector& sector, float gateDistance,
                                                                               float objectRadius,
                                                                               std::optional<LayerMask> layerMask = {});

}  // namespace SectorExtensions

// Where an object is, as text.
namespace SectorObjectExtensions {

std::string GetSectorAndLocationText(const SectorObject& object);
void GetSectorAndLocationTextNonAlloc(const SectorObject& object, std::string& text);  // appends

}  // namespace SectorObjectExtensions
