/*
 * Declares the component that sets the human player's person apart from others. Its state falls
 * into independent groups: experience and level, the inbox with its delayed messages, the visited
 * units and the active mission. Other systems change them through the methods, follow the inbox
 * through MessagedAddRemoved, and read the rest on demand. OnCreated binds the engine and person,
 * and OnUpdate delivers delayed messages.
 */
#pragma once

#include <map>
#include <set>

#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;
class GamePlayerStats;
class MessageTemplate;
class Mission;
class Person;
class PlayerWaypointController;
class Sector;
class Unit;
struct PlayerActiveMessage;
struct PlayerWaypoint;

// What only the human player has, on top of being a person: experience, an inbox, a waypoint and a history.
class GamePlayer : public Component {
    COMPONENT(GamePlayer, Component)

public:
    using MessagePtr = std::shared_ptr<PlayerActiveMessage>;

    // A message with the arguments that AddMessage will get once ShowTime has passed.
    struct DelayedMessage {
        MessagePtr Message;
        double ShowTime = 0;  // scenario time
        bool Notifications = true;
        bool Important = false;
    };

    // Reaching this level ends levelling, but XP goes on adding up.
    static constexpr int MaxXpLevel = 30;

    // Raised by EnterInbox and RemoveMessage, after the list has changed. RestoreInbox does not
    // raise it, so listeners must read a restored inbox themselves.
    Event<GamePlayer&, const MessagePtr&, bool> MessagedAddRemoved;  // true when added

    void Init();  // binds the engine, the person and the statistics
    void CreateStatsIfNull();
    Ref<Person> GetPerson() const { return person; }
    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<GamePlayerStats> GetStats() const { return stats; }
    Ref<Faction> GetFaction() const;
    Ref<Sector> GetSector() const;
    Ref<PlayerWaypointController> GetWaypointController() const;
    int GetCredits() const;
    void SetCredits(int value);  // throws without a faction
    static bool NotTheSameFactionAs(const GamePlayer& player, Ref<Unit> unit);
    static bool NotTheSameFactionAs(const GamePlayer& player, Ref<Faction> faction);

    // Experience. It adds up over all levels and is not saved.
    int GetLevel() const { return xpLevel; }
    // Sets the level alone, with no limit and no change to XP. After SetLevel(4) with 0 XP, the
    // player needs the full 5200 to reach level 5.
    void SetLevel(int value) { xpLevel = value; }
    int GetXP() const { return xp; }
    void SetXP(int value);
    void AddXp(int amount);
    bool CanLevelUp() const { return xpLevel < MaxXpLevel; }
    // Does not test the maximum; callers ask CanLevelUp first, as AddXp does.
    void LevelUp() { ++xpLevel; }
    void ShowLevelUpMessage() const;
    static int CalculateLevelUpXP(int level);
    // At level 2 with 1500 XP, 1800 - 1500 leaves 300. The result is 0 or less when the XP already
    // covers the level, which can happen at the maximum level.
    static int CalculateRemainingLevelUpXP(int level, int xp) { return CalculateLevelUpXP(level) - xp; }
    int CalculateLevelUpXP() const { return CalculateLevelUpXP(xpLevel); }
    int CalculateRemainingLevelUpXP() const { return CalculateRemainingLevelUpXP(xpLevel, xp); }

    // Inbox
    void AddMessage(const MessagePtr& message, bool notifications, bool important);
    void AddMessage(MessageTemplate& messageTemplate, bool notifications, bool important);
    void AddMessage(const std::string& text, bool notifications, bool important);
    void AddMessage(const std::string& from, const std::string& to, const std::string& subject, const std::string& text,
                    bool notifications, bool important);
    void AddMessageDelayed(const MessagePtr& message, double delay, bool notifications, bool important);
    void RemoveMessage(MessagePtr message);
    void TrimUnimportantMessages();
    MessagePtr GetMessageById(int id) const;
    int GetUniqueMessageId();
    // A view of the live list: adding or removing a message while iterating over it invalidates
    // the iteration, so copy it first, as TrimUnimportantMessages does.
    const std::vector<MessagePtr>& GetMessages() const { return messageList; }  // oldest first
    const std::vector<DelayedMessage>& GetDelayedMessages() const { return delayedMessages; }
    std::vector<DelayedMessage>& GetDelayedMessages() { return delayedMessages; }
    // A saved game's inbox, put back without announcing anything. Throws for two messages with one id.
    void RestoreInbox(std::vector<MessagePtr> messages, std::vector<DelayedMessage> delayed);
    int GetUnreadMessageCount() const;
    bool HasUnreadMessages() const { return GetUnreadMessageCount() > 0; }

    // Units that the player has been in
    bool RegisterUnitVisited(Ref<Unit> unit);  // true the first time
    bool IsUnitVisited(const Unit& unit) const;
    // Needs the engine to have its units loaded, or ids of units still to come would be dropped.
    void TrimInvalidVisitedUnits();
    void VisitAllUnits();
    std::vector<Ref<Unit>> GetVisitedUnits() const;

    // Waypoints
    void SetCustomWaypoint(const PlayerWaypoint& target, bool autoRemove = false, bool showMsg = true);
    void SetCustomWaypointToUnit(Ref<Unit> unit, bool autoRemove, bool showMsg);
    void SetCustomWaypointToSectorPosition(Sector& sector, Vector3 sectorPosition, bool autoRemove);
    void ToggleCustomWaypoint(Unit& unit);
    void ClearCustomWaypoint();
    bool IsCustomWaypoint(Ref<Unit> unit) const;
    bool HasCustomWaypoint() const;
    // False for a waypoint that is only a position, though HasCustomWaypoint is true for it.
    bool HasCustomUnitWaypoint() const { return static_cast<bool>(GetCustomUnitWaypoint()); }
    Ref<Unit> GetCustomUnitWaypoint() const;
    std::string GetWaypointString(const PlayerWaypoint& target) const;
    Ref<Mission> GetActiveMission() const { return activeMission; }
    void SetActiveMission(Ref<Mission> mission);

protected:
    void OnCreated() override { Init(); }
    void OnUpdate() override;

private:
    void EnterInbox(const MessagePtr& message);
    void AnnounceMessage(const PlayerActiveMessage& message, bool important) const;

    Ref<EngineKVO> engine;
    Ref<Person> person;
    Ref<GamePlayerStats> stats;
    Ref<Mission> activeMission;
    int xp = 0;
    int xpLevel = 1;
    // Where the search for a free message id starts; it only ever rises.
    int msgIdCounter = 100000;
    std::vector<MessagePtr> messageList;
    std::vector<DelayedMessage> delayedMessages;
    // Ids rather than references, so an entry stays when its unit is gone, until
    // TrimInvalidVisitedUnits.
    std::set<int> visitedUnits;
};
