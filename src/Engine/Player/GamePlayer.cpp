/*
 * Keeps the human player's progress and reports changes through notices, sounds and an event.
 * Messages share one path: the convenience overloads build a message, delayed ones wait in a list
 * that OnUpdate drains, and both end in the AddMessage that takes a MessagePtr, which files, trims
 * and announces. Faction and sector are read from the Person on the same object, credits from that
 * faction, and waypoints from the engine's controller. Init must have bound the engine before
 * messages or waypoints are used.
 */
#include "Engine/Player/GamePlayer.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayerStats.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Text/Strings.h"

DESCRIBE(GamePlayer) {}

void GamePlayer::Init() {
    engine = EngineKVO::Instance();
    person = GetComponent<Person>();
    CreateStatsIfNull();
}

// Puts the statistics on a child object named Stats. A repeated call keeps the existing component,
// so records already gathered are not replaced.
void GamePlayer::CreateStatsIfNull() {
    if (!stats) stats = SceneObject::Create("Stats", GetObject())->AddComponent<GamePlayerStats>();
}

Ref<Faction> GamePlayer::GetFaction() const { return person ? person->GetFaction() : Ref<Faction>(); }

Ref<Sector> GamePlayer::GetSector() const { return person ? person->GetSector() : Ref<Sector>(); }

Ref<PlayerWaypointController> GamePlayer::GetWaypointController() const {
    return engine ? engine->WaypointController : Ref<PlayerWaypointController>();
}

int GamePlayer::GetCredits() const { return GetFaction() ? GetFaction()->GetCredits() : 0; }

// Reading without a faction gives 0, but writing throws, so a change of credits is not silently
// lost.
void GamePlayer::SetCredits(int value) {
    if (!GetFaction()) throw std::invalid_argument("Player does not have faction. Cannot assign credits");
    GetFaction()->SetCredits(value);
}

// A missing unit, or a unit without a faction, counts as different, so true does not prove that
// another faction is involved.
bool GamePlayer::NotTheSameFactionAs(const GamePlayer& player, Ref<Unit> unit) {
    return !unit || NotTheSameFactionAs(player, unit->GetFaction());
}

bool GamePlayer::NotTheSameFactionAs(const GamePlayer& player, Ref<Faction> faction) {
    return !faction || player.GetFaction() != faction;
}

void GamePlayer::SetXP(int value) { xp = std::max(value, 0); }

// The total XP needed to leave the given level, in whole hundreds. For level 2, 150.1 to the power
// of 1.5 is about 1839, which becomes 18 hundreds, so 1800.
int GamePlayer::CalculateLevelUpXP(int level) {
    return ToInt(std::pow(static_cast<float>(level) * 75.05f, 1.5f) / 100) * 100;
}

void GamePlayer::AddXp(int amount) {
    if (amount == 0) return;
    // Summed in 64 bits and then limited to the int range, so a huge award cannot wrap to a
    // negative total. A negative amount stops at 0 in SetXP and takes no level away.
    SetXP(SaturateToInt(std::int64_t{xp} + amount));
    Notices::Show(Format("Added {0} XP", amount));
    // One award can pass several levels, yet only the final one is announced. At level 2 with 1700
    // XP, adding 200 gives 1900: that passes the 1800 of level 2 but not the threshold of level 3,
    // so the loop stops at level 3.
    const int levelBefore = xpLevel;
    while (CanLevelUp() && xp >= CalculateLevelUpXP()) LevelUp();
    if (xpLevel > levelBefore) ShowLevelUpMessage();
}

void GamePlayer::ShowLevelUpMessage() const { Notices::Show(Format("You have reached level {0}", xpLevel)); }

void GamePlayer::AddMessage(const MessagePtr& message, bool notifications, bool important) {
    if (!message) return Log::Error("Null message");
    EnterInbox(message);
    // Trimming follows filing, so a new deletable message takes one of the places and the oldest
    // beyond the limit gives way.
    TrimUnimportantMessages();
    if (notifications) AnnounceMessage(*message, important);
}

void GamePlayer::AddMessage(MessageTemplate& messageTemplate, bool notifications, bool important) {
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->messageTemplate = messageTemplate;
    AddMessage(message, notifications, important);
}

void GamePlayer::AddMessage(const std::string& text, bool notifications, bool important) {
    AddMessage({}, {}, {}, text, notifications, important);
}

void GamePlayer::AddMessage(const std::string& from, const std::string& to, const std::string& subject,
                            const std::string& text, bool notifications, bool important) {
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = from;
    message->ToText = to;
    message->SubjectText = subject;
    message->MessageText = text;
    AddMessage(message, notifications, important);
}

// The due time is fixed on the scenario clock at this call. The message gets its id and time stamp
// only on delivery, in EnterInbox, unless it already carries them.
void GamePlayer::AddMessageDelayed(const MessagePtr& message, double delay, bool notifications, bool important) {
    if (!message) return Log::Error("Null message");
    delayedMessages.push_back({message, engine->ScenarioElapsedTime + delay, notifications, important});
}

void GamePlayer::OnUpdate() {
    for (std::size_t i = 0; engine && i < delayedMessages.size();) {
        // Due only once the clock has passed the show time, so even a delay of 0 waits until the
        // clock moves on.
        if (delayedMessages[i].ShowTime >= engine->ScenarioElapsedTime) {
            ++i;
            continue;
        }
        // Copied and erased before delivery, because AddMessage raises an event whose listeners
        // could change this list. The index stays put, since the next entry slides into its place.
        const DelayedMessage due = delayedMessages[i];
        delayedMessages.erase(delayedMessages.begin() + i);
        AddMessage(due.Message, due.Notifications, due.Important);
    }
}

void GamePlayer::EnterInbox(const MessagePtr& message) {
    // An id below 1 means that none was assigned. The counter moves on after use, so a later
    // message does not get this id again even if this one is removed.
    if (message->UniqueId < 1) {
        message->UniqueId = GetUniqueMessageId();
        ++msgIdCounter;
    }
    if (GetMessageById(message->UniqueId))
        return Log::Error("Cannot add message. Message with ID \"{0}\" has already been added", message->UniqueId);
    // A stamp of 0 counts as unset; a message that already has a time keeps it.
    if (message->EngineTimeStamp == 0) message->EngineTimeStamp = engine->ScenarioElapsedTime;
    messageList.push_back(message);
    MessagedAddRemoved(*this, message, true);
}

void GamePlayer::AnnounceMessage(const PlayerActiveMessage& message, bool important) const {
    const std::string& subject = message.GetSubjectText();
    Notices::Show(Strings::IsBlank(subject) ? "Message received" : "New message: " + subject);
    if (const auto sound =
            important ? engine->MessageReceivedAudioSource : engine->MessageReceivedUnimportantAudioSource)
        sound->Play();
}

// Matches by id, not by pointer. The parameter is a copy, so the message outlives its erasure from
// the list and can still be handed to the listeners.
void GamePlayer::RemoveMessage(MessagePtr message) {
    if (message && std::erase(messageList, GetMessageById(message->UniqueId)) > 0)
        MessagedAddRemoved(*this, message, false);
}

void GamePlayer::TrimUnimportantMessages() {
    int room = GameSettings::Current().PlayerMessagesMaxUnimportant;
    // Walks a reversed copy, newest first, because RemoveMessage changes messageList. Only
    // deletable messages use up room: with a limit of 2 and three of them, room goes 1, 0, -1 and
    // the oldest is removed.
    for (const MessagePtr& message : std::vector(messageList.rbegin(), messageList.rend())) {
        if (message->AllowDelete && --room < 0) RemoveMessage(message);
    }
}

// All ids are checked before anything is assigned, so a throw leaves the current inbox intact. A
// null message is refused in the same way. Delayed messages are not part of the check.
void GamePlayer::RestoreInbox(std::vector<MessagePtr> messages, std::vector<DelayedMessage> delayed) {
    std::set<int> ids;
    for (const MessagePtr& message : messages)
        if (!message || !ids.insert(message->UniqueId).second)
            throw std::runtime_error("Two messages of the inbox have one id");
    messageList = std::move(messages);
    delayedMessages = std::move(delayed);
}

GamePlayer::MessagePtr GamePlayer::GetMessageById(int id) const {
    const auto found = std::ranges::find(messageList, id, &PlayerActiveMessage::UniqueId);
    return found == messageList.end() ? nullptr : *found;
}

// Steps over ids already in the inbox, such as restored ones, but does not reserve the result: two
// calls with no message filed between them return the same id.
int GamePlayer::GetUniqueMessageId() {
    while (GetMessageById(msgIdCounter)) ++msgIdCounter;
    return msgIdCounter;
}

int GamePlayer::GetUnreadMessageCount() const {
    return static_cast<int>(std::ranges::count(messageList, false, &PlayerActiveMessage::Opened));
}

bool GamePlayer::RegisterUnitVisited(Ref<Unit> unit) { return unit && visitedUnits.insert(unit->GetUniqueId()).second; }

bool GamePlayer::IsUnitVisited(const Unit& unit) const { return visitedUnits.contains(unit.GetUniqueId()); }

// Forgets units that the engine no longer knows. Until this runs, their ids stay in the set and
// GetVisitedUnits passes over them.
void GamePlayer::TrimInvalidVisitedUnits() {
    std::erase_if(visitedUnits, [&](int id) { return !engine->GetUnitByid(id); });
}

void GamePlayer::VisitAllUnits() {
    for (const Ref<Unit>& unit : engine->GetUnits()) RegisterUnitVisited(unit);
}

std::vector<Ref<Unit>> GamePlayer::GetVisitedUnits() const {
    std::vector<Ref<Unit>> units;
    for (const int id : visitedUnits) {
        if (const Ref<Unit> unit = engine->GetUnitByid(id)) units.push_back(unit);
    }
    return units;
}

void GamePlayer::SetCustomWaypoint(const PlayerWaypoint& target, bool autoRemove, bool showMsg) {
    const PlayerWaypoint waypoint = target;  // it may be the one about to be cleared
    if (waypoint.TargetUnit && !waypoint.TargetUnit->GetSector())
        Log::Error("Setting waypoint to unit that has no scene");
    if (waypoint.TargetUnit != GetCustomUnitWaypoint()) ClearCustomWaypoint();
    PlayerWaypointPath& path = GetWaypointController()->GetCustomPath();
    path.SetWaypoint(waypoint);
    path.AutoRemoveWaypoint = autoRemove;
    if (showMsg) Notices::Show(Format("Waypoint set to {0}", GetWaypointString(waypoint)));
}

void GamePlayer::SetCustomWaypointToUnit(Ref<Unit> unit, bool autoRemove, bool showMsg) {
    if (WorldHelper::AllowSetWaypointToUnit(unit))
        SetCustomWaypoint(PlayerWaypoint::FromUnit(unit), autoRemove, showMsg);
}

void GamePlayer::SetCustomWaypointToSectorPosition(Sector& sector, Vector3 sectorPosition, bool autoRemove) {
    SetCustomWaypoint(PlayerWaypoint::FromSectorPosition(sector, sectorPosition), autoRemove);
}

// A click on the marker standing in for the waypoint clears it just as the target unit itself
// does. A waypoint set here removes itself and shows no notice.
void GamePlayer::ToggleCustomWaypoint(Unit& unit) {
    if (IsCustomWaypoint(unit) || UnitExtensions::IsPlayerCustomPathMarker(unit))
        ClearCustomWaypoint();
    else
        SetCustomWaypointToUnit(unit, true, false);
}

void GamePlayer::ClearCustomWaypoint() { GetWaypointController()->GetCustomPath().SetWaypoint({}); }

bool GamePlayer::HasCustomWaypoint() const { return GetWaypointController()->GetCustomPath().HasWaypoint(); }

// The first test matters for an empty unit: with no waypoint set, both sides of the comparison
// would be empty and would match.
bool GamePlayer::IsCustomWaypoint(Ref<Unit> unit) const {
    return HasCustomWaypoint() && GetCustomUnitWaypoint() == unit;
}

Ref<Unit> GamePlayer::GetCustomUnitWaypoint() const {
    const auto& waypoint = GetWaypointController()->GetCustomPath().GetWaypoint();
    return waypoint ? waypoint->TargetUnit : Ref<Unit>();
}

// Builds "name in sector", leaving out the sector when there is none. The unit's name is the one
// the player's faction may see, and an empty one becomes "Unknown".
std::string GamePlayer::GetWaypointString(const PlayerWaypoint& target) const {
    const Ref<Sector> sector = target.GetTargetSector();
    if (!target.TargetUnit) return sector ? sector->Name : "Unknown";
    std::string name = UnitExtensions::GetFriendlyNameForFaction(*target.TargetUnit, GetFaction());
    if (name.empty()) name = "Unknown";
    return sector ? name + " in " + sector->Name : name;
}

void GamePlayer::SetActiveMission(Ref<Mission> mission) {
    // The exchange stores the new mission before comparing with the old one. Setting the same
    // mission again therefore keeps its waypoints, while a real change, also to no mission,
    // empties every mission path.
    if (std::exchange(activeMission, mission) == mission || !GetWaypointController()) return;
    for (const Ref<PlayerWaypointPath>& path : GetWaypointController()->GetMissionPaths()) path->SetWaypoint({});
}
