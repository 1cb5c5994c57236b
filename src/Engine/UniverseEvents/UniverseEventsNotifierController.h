#pragma once

#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class EngineKVO;
class Faction;
class Sector;
class Unit;
struct PlayerActiveMessage;

// Tells the player what happens to their property and in the universe.
class UniverseEventsNotifierController : public Component {
    COMPONENT(UniverseEventsNotifierController, Component)

public:
    using MessagePtr = std::shared_ptr<PlayerActiveMessage>;

    static MessagePtr GenerateFactionGainedControlOfSectorMessage(Sector& sector, Faction& owner);
    static MessagePtr GenerateFactionLostControlOfSectorMessage(Sector& sector, Faction& previousOwner);
    static MessagePtr GenerateFactionCapturesSectorMessage(Sector& sector, Faction& newOwner, Faction& previousOwner);
    // None when there is nothing worth telling.
    static MessagePtr CreatePlayerFleetInvalidOrderMessage(ActiveFleetOrder& order, const std::string& reason);
    static MessagePtr CreatePlayerFleetCompletedOrderMessage(ActiveFleetOrder& order);

    void Engine_UnitConstructed(EngineKVO& engine, Unit& unit);
    void NotifyPlayerScannedByOther(Unit& scanner);
    void OnFactionPissedAtPlayerForAttackingCivilians(Faction& faction, Faction& requestorFaction, Sector& sector);
    void OnPlayerFleetScannedNewHostile(Unit& scanner, Unit& scanned);
    void OnPlayerSatelliteScannedNewHostile(Unit& scanner, Unit& scanned);
    void OnPlayerFleetScannedAbandonedShipOrStation(Unit& scanner, Unit& scanned);
    void OnPlayerFleetScannedAbandonedCargo(Unit& scanner, Unit& scanned);
};
