/*
 * Declares a component that turns engine events and scanner contacts into PlayerActiveMessage
 * objects. The handlers receive the units, sectors and factions involved, while the Create and
 * Generate functions describe such an event as a message. The public intervals set how often a
 * kind of news may be told, and the private members hold the times and places of earlier news
 * against which those intervals are measured.
 */
#pragma once

#include <unordered_map>

#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class EngineKVO;
class Faction;
class Sector;
class Unit;
struct PlayerActiveMessage;

// Tells the player what happens to their property and in the universe, throttled so that a long fight or a busy
// scanner does not flood the inbox.
class UniverseEventsNotifierController : public Component {
    COMPONENT(UniverseEventsNotifierController, Component)

public:
    using MessagePtr = std::shared_ptr<PlayerActiveMessage>;

    static constexpr float AttackEventTimeout = 240;   // an announced attack silences others nearby this long
    float CooldownTimeBeforeHostileNotifactions = 20;  // seconds after the world starts
    float TimeBetweenScannedNotifications = 20;
    float TimeBetweenSatelliteNotifications = 240;
    float TimeBetweenPlayerFleetNotifications = 20;
    float TimeBetweenHostileTargetNotifications = 120;
    std::string DefaultFromText = "Computer";

    static MessagePtr GenerateFactionGainedControlOfSectorMessage(Sector& sector, Faction& owner);
    static MessagePtr GenerateFactionLostControlOfSectorMessage(Sector& sector, Faction& previousOwner);
    static MessagePtr GenerateFactionCapturesSectorMessage(Sector& sector, Faction& newOwner, Faction& previousOwner);
    // None when there is nothing worth telling.
    static MessagePtr CreatePlayerFleetInvalidOrderMessage(ActiveFleetOrder& order, const std::string& reason);
    static MessagePtr CreatePlayerFleetCompletedOrderMessage(ActiveFleetOrder& order);
    // An instance method, unlike the static builders above, so it can read settings such as
    // DefaultFromText. The unit must exist, while sector, attacker and faction are Refs and may be
    // empty.
    MessagePtr CreatePropertyUnderAttackMessage(Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit,
                                                Ref<Faction> attackingFaction) const;
    MessagePtr CreatePropertyDestroyedMessage(Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit,
                                              Ref<Faction> attackingFaction) const;
    static std::string GetAttackerDescription(Ref<Unit> attackingUnit, Ref<Faction> attackingFaction);

    void Engine_UnitConstructed(EngineKVO& engine, Unit& unit);
    void NotifyPlayerScannedByOther(Unit& scanner);
    void OnFactionPissedAtPlayerForAttackingCivilians(Faction& faction, Faction& requestorFaction, Sector& sector);
    void OnPlayerFleetScannedNewHostile(Unit& scanner, Unit& scanned);
    void OnPlayerSatelliteScannedNewHostile(Unit& scanner, Unit& scanned);
    void OnPlayerFleetScannedAbandonedShipOrStation(Unit& scanner, Unit& scanned);
    void OnPlayerFleetScannedAbandonedCargo(Unit& scanner, Unit& scanned);

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // The sector and position are stored beside the unit, so they tell where the attack took place
    // even after the unit has moved on.
    struct AttackInfo {
        Ref<Unit> unit;
        float Time = 0;
        Ref<Sector> sector;
        Vector3 Position;
    };

    void OnUnitAttacked(EngineKVO& engine, Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit,
                        Faction& attackingFaction);
    // The faction is a Ref here but a plain reference in OnUnitAttacked: a kill can arrive without
    // a known killer.
    void OnUnitKilled(EngineKVO& engine, Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit,
                      Ref<Faction> attackingFaction);
    bool IsPastCooldown() const;
    // The map is const, so this can only test. The caller has to record the new time itself after
    // sending.
    static bool Passes(const std::unordered_map<int, float>& lastTimes, int key, float interval);
    // One message for a fleet that found something abandoned: "ship", "station" or "cargo".
    void NotifyPlayerFleetFoundAbandoned(Unit& scanner, Unit& scanned, const std::string& what);

    Ref<EngineKVO> engine;
    std::vector<AttackInfo> recentlyAttackedPlayerUnits;
    // Separate maps keep the kinds of news apart: a satellite report does not use up the interval
    // of a fleet report.
    std::unordered_map<int, float> lastTimeSatellitePickedUpHostile;
    std::unordered_map<int, float> lastTimePlayerFleetSentNotifications;
    std::unordered_map<int, float> lastTimeHostileUnitDetected;
    // Starts at the lowest float so that the first scan counts as long overdue. Starting at 0, a
    // scan at second 5 would seem to follow a report by 5 seconds, less than the default 20.
    float lastTimeScannedByOther = std::numeric_limits<float>::lowest();
    float worldStartTime = 0;
};
