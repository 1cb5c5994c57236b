/*
 * Turns engine events, scanner contacts, fleet order results and changes of sector control into
 * messages for the local player. Attacks and kills arrive through engine subscriptions, made once
 * the engine is ready; the other entry points are called directly. Handlers first filter by
 * ownership, settings and elapsed time, then build a message from the text helpers below and hand
 * it to the player, while the Create and Generate methods only return one. Scan reports share
 * clocks keyed by unit id, so one kind of report can hold back another.
 */
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Math/Random.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"

namespace {

// An attack closer than this to one already announced in the same sector counts as the same fight
// and stays silent.
constexpr float AnnouncedAttackRadius = 1000;
constexpr float NearbyAttackRadius = 1500;  // in the player's own sector, closer attacks are seen anyway

// Each text must keep the {TargetProperty} token exactly as written, since it is replaced by plain
// text search when the warning is sent.
const std::array<const char*, 3> ControllingFactionPissedMessages = {
    "Your attack against {TargetProperty} in our sector is not authorized. Stop immediately or face the consequences.",
    "Cease all your attacks against {TargetProperty} in our sector immediately.",
    "Your attacks against {TargetProperty} in our sector must stop immediately. You will not receive this warning "
    "again.",
};

using MessagePtr = UniverseEventsNotifierController::MessagePtr;

// Common base for the messages built here. It sets texts only and lets the player delete the
// message; units and positions are attached afterwards by callers that have them.
MessagePtr NewMessage(std::string from, std::string to, std::string subject, std::string body) {
    auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = std::move(from);
    message->ToText = std::move(to);
    message->SubjectText = std::move(subject);
    message->MessageText = std::move(body);
    message->AllowDelete = true;
    return message;
}

// How the player is spoken to: the person's own title if it is not blank, else the game's default
// title, else "Commander" when there is no game controller. Engine and person may both be missing.
std::string Address() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Person> person = engine ? engine->GetLocalPerson() : Ref<Person>{};
    if (person && !Strings::IsBlank(person->CustomTitle)) return person->CustomTitle;
    const Ref<GameController> game = GameController::Instance();
    return game ? game->DefaultPilotTitle : "Commander";
}

std::string FleetRecipient() { return Address() + ", " + PlayerActiveMessage::PlayerEnvVar; }

// Chooses between "we" and "I" in fleet messages. A fleet with one pilot, or with none, speaks as
// "I".
bool IsSeveral(const Fleet& fleet) { return fleet.GetPilotCount() > 1; }

std::string FleetName(const Fleet& fleet) { return fleet.Name.empty() ? "Fleet" : fleet.Name; }

// A fleet without a leader still gets a sender: the namer is handed an empty person and decides
// the text.
std::string FleetSender(const Fleet& fleet) {
    const Ref<NpcPilot> leader = fleet.GetLeader();
    return UnitNamer::GetPilotNameShipAndFleet(leader ? leader->GetPerson() : Ref<Person>{});
}

// The fleet's leader speaks for the scanner when there is one with a person behind it; otherwise
// the scanner's own pilot does, and failing that the namer gets an empty person.
std::string ScannerSender(const Unit& scanner, const Fleet& fleet) {
    const Ref<NpcPilot> leader = fleet.GetLeader();
    if (leader && leader->GetPerson()) return UnitNamer::GetPilotNameShipAndFleet(leader->GetPerson());
    const Ref<NpcPilot> pilot = scanner.GetNpcPilot();
    return UnitNamer::GetPilotNameShipAndFleet(pilot ? pilot->GetPerson() : Ref<Person>{});
}

// The noun used in "Your ... is under attack". Unit types without a case of their own become
// "property", so a new type still reads properly.
std::string Context(const Unit& unit) {
    switch (unit.GetUnitType()) {
        case UnitType::Ship: return "ship";
        case UnitType::Station: return "station";
        case UnitType::Cargo: return "cargo";
        default: return "property";
    }
}

// Tolerates a missing sector by giving an empty name, so message building never has to check for
// one.
std::string SectorName(const Ref<Sector>& sector) { return sector ? sector->Name : ""; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The pilot flying a ship by hand, or none.
Ref<Person> ActivePilot(const Unit& unit) {
    // Stations and other units that are not ships give no pilot, and neither does a ship on
    // autopilot; callers then write "an unknown pilot".
    if (!UnitExtensions::IsShip(unit)) return {};
    const Ref<NpcPilot> pilot = unit.GetNpcPilot();
    const Ref<Person> person = pilot ? pilot->GetPerson() : Ref<Person>{};
    return person && !person->IsAutoPilot ? person : Ref<Person>{};
}

std::string PropertyMessageSubject(const Unit& unit, const Ref<Sector>& sector, const char* what) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    std::string subject = "Owned " + UnitExtensions::GetFriendlyName(unit, true) + what;
    // The sector is named only when it is not the active one. A unit called "Hauler" attacked in a
    // distant sector "Vega" gives "Owned Hauler under attack in Vega sector"; in the active sector
    // the subject ends after "attack".
    if (sector && engine && engine->GetActiveSector() != sector) subject += " in " + sector->Name + " sector";
    return subject;
}

Ref<Faction> LocalFaction() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : Ref<Faction>{};
}

}  // namespace

DESCRIBE(UniverseEventsNotifierController) {
    // Only the tunable intervals and the default sender are described. The clocks, the world start
    // time and the list of recent attacks are not among these fields.
    schema.Fields(FIELD(CooldownTimeBeforeHostileNotifactions), FIELD(TimeBetweenScannedNotifications),
                  FIELD(TimeBetweenSatelliteNotifications), FIELD(TimeBetweenPlayerFleetNotifications),
                  FIELD(TimeBetweenHostileTargetNotifications), FIELD(DefaultFromText));
}

// Waits for a loaded engine and then runs its setup once: a set engine pointer is the mark that
// the subscriptions exist, so later updates return at once.
void UniverseEventsNotifierController::OnUpdate() {
    if (engine || !EngineKVO::LoadedAndReady()) return;
    engine = EngineKVO::Instance();
    // The cooldown on hostile contacts counts from this moment, not from the creation of the
    // component.
    worldStartTime = Time::Now();
    engine->UnitKilled.Subscribe(*this, &UniverseEventsNotifierController::OnUnitKilled);
    engine->UnitAttacked.Subscribe(*this, &UniverseEventsNotifierController::OnUnitAttacked);
}

void UniverseEventsNotifierController::OnDestroyed() {
    // No engine means the setup in OnUpdate never ran, so there is nothing to unsubscribe.
    if (!engine) return;
    engine->UnitKilled.Unsubscribe(*this);
    engine->UnitAttacked.Unsubscribe(*this);
}

// Tells whether enough time has gone by for this key; it does not record anything, so callers must
// store the new time themselves. A key not seen before passes. With a last time of 100 and an
// interval of 60, time 160 still fails and anything later passes.
bool UniverseEventsNotifierController::Passes(const std::unordered_map<int, float>& lastTimes, int key,
                                              float interval) {
    const auto found = lastTimes.find(key);
    return found == lastTimes.end() || Time::Now() > found->second + interval;
}

// False as well while the engine is not set, which lets the hostile scan handlers use the engine
// pointer after this check without testing it again.
bool UniverseEventsNotifierController::IsPastCooldown() const {
    return engine && Time::Now() > worldStartTime + CooldownTimeBeforeHostileNotifactions;
}

// Builds the tail of "... by X." for attack and loss messages. The faction argument matters only
// when the attacking unit is missing; a freelancer is then named directly, while any other faction
// is described as owning the vessels.
std::string UniverseEventsNotifierController::GetAttackerDescription(Ref<Unit> attackingUnit,
                                                                     Ref<Faction> attackingFaction) {
    if (!attackingUnit) {
        if (!attackingFaction) return "an unknown vessel";
        if (attackingFaction->IsFreelancer()) return attackingFaction->GetLongNameElseShort();
        return "vessels belonging to the faction " + Quoted(attackingFaction->GetLongNameElseShort());
    }
    const Ref<Person> pilot = ActivePilot(*attackingUnit);
    std::string text = (pilot ? pilot->GetFullNameWithFullRank() : "an unknown pilot") + ", pilotting " +
                       UnitExtensions::GetFriendlyName(*attackingUnit);
    // The unit's own faction names it: the faction handed in may be missing.
    const Ref<Faction> unitFaction = attackingUnit->GetFaction();
    // Freelancers get no faction suffix. A ship of a faction "Vega" ends in: of the faction
    // "Vega".
    if (unitFaction && !unitFaction->IsFreelancer())
        text += " of the faction " + Quoted(unitFaction->GetLongNameElseShort());
    return text;
}

// The sector is passed separately from the unit and may be missing; the texts then carry an empty
// sector name. The subject unit is set so that the message also holds where the attack took place.
MessagePtr UniverseEventsNotifierController::CreatePropertyUnderAttackMessage(Unit& unit, Ref<Sector> sector,
                                                                              Ref<Unit> attackingUnit,
                                                                              Ref<Faction> attackingFaction) const {
    MessagePtr message = NewMessage(DefaultFromText, "", PropertyMessageSubject(unit, sector, " under attack"),
                                    "Your " + Context(unit) + " " + Quoted(UnitExtensions::GetFriendlyName(unit)) +
                                        " is under attack in the " + SectorName(sector) + " sector by " +
                                        GetAttackerDescription(attackingUnit, attackingFaction) + ".");
    message->SetSubjectUnitAndPosition(unit);
    return message;
}

// Same layout as the attack message, with the loss worded in the past tense. The unit must still
// be readable here, since its name, type and position go into the message.
MessagePtr UniverseEventsNotifierController::CreatePropertyDestroyedMessage(Unit& unit, Ref<Sector> sector,
                                                                            Ref<Unit> attackingUnit,
                                                                            Ref<Faction> attackingFaction) const {
    MessagePtr message = NewMessage(DefaultFromText, "", PropertyMessageSubject(unit, sector, " destroyed"),
                                    "Your " + Context(unit) + " " + Quoted(UnitExtensions::GetFriendlyName(unit)) +
                                        " was destroyed in the " + SectorName(sector) + " sector by " +
                                        GetAttackerDescription(attackingUnit, attackingFaction) + ".");
    message->SetSubjectUnitAndPosition(unit);
    return message;
}

// Announces attacks by others on the player's ships and stations, but not on the unit the player
// is in. Checks run from ownership and settings to distance and recent attacks, and only an attack
// that passes all of them is both sent and remembered.
void UniverseEventsNotifierController::OnUnitAttacked(EngineKVO& source, Unit& unit, Ref<Sector> sector,
                                                      Ref<Unit> attackingUnit, Faction& attackingFaction) {
    const Ref<GamePlayer> player = source.GetLocalPlayer();
    const Ref<Faction> own = source.GetLocalFaction();
    if (!player || !own || own == attackingFaction) return;
    const Ref<WorldBase> world = source.GetWorld();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : Ref<ScenarioOptions>{};
    // Missing options count as notifications switched on.
    if (options && !options->PlayerPropertyAttackNotifications) return;
    const Ref<Unit> playerUnit = source.GetPlayerUnit();
    // A player unit is required, because the sector and distance checks below compare against it.
    if (!playerUnit || playerUnit == unit || unit.GetFaction() != own || !UnitExtensions::IsStationOrShip(unit)) return;

    // In the player's own sector a message is sent only out of combat and beyond 1500 units; a
    // distance of exactly 1500 is still too near. Attacks in other sectors skip both tests.
    if (unit.GetSector() == playerUnit->GetSector()) {
        if (source.IsPlayerInCombat()) return;
        if (!(Length(unit.GetObject().GetPosition() - playerUnit->GetObject().GetPosition()) > NearbyAttackRadius))
            return;
    }
    const float now = Time::Now();
    // Entries are dropped once their age reaches AttackEventTimeout, before the search below, so
    // an old fight can no longer silence a new one and the list stays short.
    std::erase_if(recentlyAttackedPlayerUnits,
                  [&](const AttackInfo& info) { return !(info.Time + AttackEventTimeout > now); });
    // Matches by place and not by unit: a second ship hit 400 units from an announced attack stays
    // silent, while one hit 1000 units away or in another sector is announced.
    for (const AttackInfo& info : recentlyAttackedPlayerUnits)
        if (info.sector == unit.GetSector() &&
            Length(unit.GetObject().GetPosition() - info.Position) < AnnouncedAttackRadius)
            return;

    player->AddMessage(CreatePropertyUnderAttackMessage(unit, sector, attackingUnit, attackingFaction), true, true);
    // Only announced attacks are stored. Silenced ones do not renew the entry, so a long fight is
    // announced again once the timeout has run from the last message.
    recentlyAttackedPlayerUnits.push_back({unit, now, unit.GetSector(), unit.GetObject().GetPosition()});
}

// Reports each lost ship or station of the player, with no time or distance limit and without
// asking the scenario options, unlike the attack messages.
void UniverseEventsNotifierController::OnUnitKilled(EngineKVO& source, Unit& unit, Ref<Sector> sector,
                                                    Ref<Unit> attackingUnit, Ref<Faction> attackingFaction) {
    const Ref<GamePlayer> player = source.GetLocalPlayer();
    const Ref<Faction> own = source.GetLocalFaction();
    // The attacking faction may be missing here. That does not equal the player's faction, so the
    // loss is still reported, with the attacker worded as unknown if the unit is missing too.
    // Losses caused by the player's own faction and the loss of the player's own unit are left
    // out.
    if (!player || !own || attackingFaction == own || source.GetPlayerUnit() == unit) return;
    if (unit.GetFaction() != own || !UnitExtensions::IsStationOrShip(unit)) return;
    player->AddMessage(CreatePropertyDestroyedMessage(unit, sector, attackingUnit, attackingFaction), true, true);
}

void UniverseEventsNotifierController::Engine_UnitConstructed(EngineKVO& source, Unit& unit) {
    const Ref<GamePlayer> player = source.GetLocalPlayer();
    // Both sides could be empty for a unit without a faction, so the local faction is tested
    // first; otherwise such a unit would count as the player's.
    if (!player || !source.GetLocalFaction() || unit.GetFaction() != source.GetLocalFaction()) return;
    MessagePtr message = NewMessage(DefaultFromText, "",
                                    Format("{0} Constructed in {1} sector", UnitExtensions::GetFriendlyName(unit, true),
                                           SectorName(unit.GetSector())),
                                    Format("Construction of {0} has finished.", UnitExtensions::GetFriendlyName(unit)));
    message->SetSubjectUnitAndPosition(unit);
    player->AddMessage(message, true, false);
}

// Returns an empty pointer when the order has no fleet, so the result must be tested before use.
// The message is only built here; sending it is up to the caller.
MessagePtr UniverseEventsNotifierController::CreatePlayerFleetInvalidOrderMessage(ActiveFleetOrder& order,
                                                                                  const std::string& reason) {
    const Ref<Fleet> fleet = order.GetFleet();
    if (!fleet) return {};
    const Ref<FleetOrder> fleetOrder = order.GetFleetOrder();
    std::string description = fleetOrder ? fleetOrder->GetDescriptionForFaction(fleet->GetFaction(), {}) : "";
    // Covers both an order that is missing and one that describes itself with blank text.
    if (Strings::IsBlank(description)) description = "Unknown";
    MessagePtr message =
        NewMessage(FleetSender(*fleet), FleetRecipient(), FleetName(*fleet) + " cancelled order: " + description,
                   Address() + ", " + (IsSeveral(*fleet) ? "we" : "I") + " could not complete the order" +
                       (Strings::IsBlank(reason) ? "" : " - " + reason) + ".");
    message->SetSenderUnitAndPosition(fleet->GetLeaderUnit());
    return message;
}

// Counterpart of the cancelled message, with the same empty result for an order without a fleet
// and the same "Unknown" for a blank description.
MessagePtr UniverseEventsNotifierController::CreatePlayerFleetCompletedOrderMessage(ActiveFleetOrder& order) {
    const Ref<Fleet> fleet = order.GetFleet();
    if (!fleet) return {};
    const Ref<FleetOrder> fleetOrder = order.GetFleetOrder();
    std::string description = fleetOrder ? fleetOrder->GetDescriptionForFaction(fleet->GetFaction(), {}) : "";
    if (Strings::IsBlank(description)) description = "Unknown";
    MessagePtr message =
        NewMessage(FleetSender(*fleet), FleetRecipient(), FleetName(*fleet) + " completed order: " + description,
                   Address() + ", " + (IsSeveral(*fleet) ? "we" : "I") +
                       " have completed the order and await further instruction.");
    message->SetSenderUnitAndPosition(fleet->GetLeaderUnit());
    return message;
}

// Reports hostile ships only; stations picked up by a satellite are ignored. Two clocks must both
// allow it: one for this satellite and one for this target.
void UniverseEventsNotifierController::OnPlayerSatelliteScannedNewHostile(Unit& scanner, Unit& scanned) {
    if (!IsPastCooldown() || !UnitExtensions::IsShip(scanned)) return;
    if (!Passes(lastTimeSatellitePickedUpHostile, scanner.GetUniqueId(), TimeBetweenSatelliteNotifications) ||
        !Passes(lastTimeHostileUnitDetected, scanned.GetUniqueId(), TimeBetweenHostileTargetNotifications))
        return;
    // Both clocks are written only after both have passed, so a refused contact does not prolong
    // either wait. The target's clock is shared with the fleet handler, so a ship reported by a
    // satellite is not reported by a fleet until its interval is over.
    lastTimeSatellitePickedUpHostile[scanner.GetUniqueId()] = Time::Now();
    lastTimeHostileUnitDetected[scanned.GetUniqueId()] = Time::Now();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player) return;
    MessagePtr message = NewMessage(UnitExtensions::GetFriendlyName(scanner), PlayerActiveMessage::PlayerEnvVar,
                                    UnitExtensions::GetFriendlyName(scanner, true) + " detected hostile " +
                                        UnitExtensions::GetFriendlyNameAndFactionShortName(scanned) + " in " +
                                        SectorName(scanner.GetSector()),
                                    "Hostile ship was detected.");
    message->SetSubjectUnitAndPosition(scanned);
    message->SetSenderUnitAndPosition(scanner);
    player->AddMessage(message, true, false);
}

// Unlike the satellite handler, this one accepts stations as targets and needs the scanner to
// belong to a fleet, whose name and leader go into the message.
void UniverseEventsNotifierController::OnPlayerFleetScannedNewHostile(Unit& scanner, Unit& scanned) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(scanner);
    if (!fleet || !IsPastCooldown() || !UnitExtensions::IsStationOrShip(scanned)) return;
    if (!Passes(lastTimePlayerFleetSentNotifications, scanner.GetUniqueId(), TimeBetweenPlayerFleetNotifications) ||
        !Passes(lastTimeHostileUnitDetected, scanned.GetUniqueId(), TimeBetweenHostileTargetNotifications))
        return;
    // The key is the scanning unit and not the fleet, so two ships of one fleet have separate
    // waits. They still cannot both report the same target within its interval. The times are
    // stored before the player is looked up, so a contact uses up the wait even when there is no
    // one to tell.
    lastTimePlayerFleetSentNotifications[scanner.GetUniqueId()] = Time::Now();
    lastTimeHostileUnitDetected[scanned.GetUniqueId()] = Time::Now();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player) return;
    MessagePtr message = NewMessage(
        ScannerSender(scanner, *fleet), FleetRecipient(),
        FleetName(*fleet) + " detected hostile " + UnitExtensions::GetFriendlyNameAndFactionShortName(scanned) +
            " in " + SectorName(scanner.GetSector()),
        Address() + ", " + (IsSeveral(*fleet) ? "We've" : "I've") + " detected a new hostile " +
            (UnitExtensions::IsShip(scanned) ? "ship" : "station") + ".");
    message->SetSubjectUnitAndPosition(scanned);
    message->SetSenderUnitAndPosition(scanner);
    player->AddMessage(message, true, false);
}

void UniverseEventsNotifierController::OnPlayerFleetScannedAbandonedShipOrStation(Unit& scanner, Unit& scanned) {
    NotifyPlayerFleetFoundAbandoned(scanner, scanned, UnitExtensions::IsShip(scanned) ? "ship" : "station");
}

void UniverseEventsNotifierController::OnPlayerFleetScannedAbandonedCargo(Unit& scanner, Unit& scanned) {
    NotifyPlayerFleetFoundAbandoned(scanner, scanned, "cargo");
}

// Shared by the ship, station and cargo finds, which differ only in the noun. There is no start-up
// cooldown here, so the engine pointer has to be tested directly.
void UniverseEventsNotifierController::NotifyPlayerFleetFoundAbandoned(Unit& scanner, Unit& scanned,
                                                                       const std::string& what) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(scanner);
    if (!fleet || !engine ||
        !Passes(lastTimePlayerFleetSentNotifications, scanner.GetUniqueId(), TimeBetweenPlayerFleetNotifications))
        return;
    // This clock is also the one for hostile contacts: after reporting abandoned cargo, the same
    // scanner stays silent about a new hostile until the interval has passed, and the other way
    // round. The find itself has no clock, so another scanner may report it again.
    lastTimePlayerFleetSentNotifications[scanner.GetUniqueId()] = Time::Now();
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player) return;
    const std::string sector = SectorName(scanned.GetSector());
    MessagePtr message = NewMessage(
        ScannerSender(scanner, *fleet), FleetRecipient(),
        FleetName(*fleet) + " detected abandoned " + UnitExtensions::GetFriendlyName(scanned) + " in " + sector,
        Address() + ", " + (IsSeveral(*fleet) ? "we've" : "I've") + " detected abandoned " + what + " in the " +
            sector + " sector.");
    message->SetSubjectUnitAndPosition(scanned);
    message->SetSenderUnitAndPosition(scanner);
    player->AddMessage(message, true, false);
}

// Shows a brief notice and not a stored message. One clock covers all scanners, so a second ship
// scanning the player within the interval goes unmentioned, whoever flies it.
void UniverseEventsNotifierController::NotifyPlayerScannedByOther(Unit& scanner) {
    if (!(Time::Now() > lastTimeScannedByOther + TimeBetweenScannedNotifications)) return;
    lastTimeScannedByOther = Time::Now();
    const Ref<Person> pilot = ActivePilot(scanner);
    std::string who =
        (pilot ? pilot->ShortName : "an unknown pilot") + ", in " + UnitExtensions::GetFriendlyName(scanner, true);
    const Ref<Faction> faction = scanner.GetFaction();
    // A freelancer's faction is left out; others are added in brackets, as in "an unknown pilot,
    // in Hauler (VGA)".
    if (faction && !faction->IsFreelancer()) who += " (" + faction->GetShortNameElseLong() + ")";
    Notices::Show("Ship scanned by " + who);
}

// Sends the sector owner's warning to the player. The first faction is the sender, the requestor
// is the one whose property is being attacked. There is no time limit here, so every call with a
// player present sends a message.
void UniverseEventsNotifierController::OnFactionPissedAtPlayerForAttackingCivilians(Faction& faction,
                                                                                    Faction& requestorFaction,
                                                                                    Sector& sector) {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>{};
    if (!player) return;
    // The upper bound is the array size, so texts can be added without touching this line. The
    // pick must stay below that size to be a valid index.
    const std::string text =
        ControllingFactionPissedMessages[Random::Range(0, static_cast<int>(ControllingFactionPissedMessages.size()))];
    std::string target;
    // A freelancer is named alone, giving "attacks against Vega". For other factions an even draw
    // picks between "Vega property" and "property of Vega", so the same text can read in two ways.
    if (requestorFaction.IsFreelancer()) {
        target = requestorFaction.GetLongNameElseShort();
    } else {
        const bool before = Random::Value() < 0.5f;
        target = before ? requestorFaction.GetLongNameElseShort() + " property"
                        : "property of " + requestorFaction.GetLongNameElseShort();
    }
    const std::string body = Strings::Replace(text, "{TargetProperty}", target);
    player->AddMessage(NewMessage(faction.GetLongNameElseShort(), PlayerActiveMessage::PlayerEnvVar,
                                  "Cease attacks in the " + sector.Name + " sector", body),
                       true, true);
}

// Builds the message without sending it. The player's own faction is addressed as "You"; for
// another owner the subject uses the short name first and the body the long one.
MessagePtr UniverseEventsNotifierController::GenerateFactionGainedControlOfSectorMessage(Sector& sector,
                                                                                         Faction& owner) {
    if (LocalFaction() == owner)
        return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                          "You now have control of the " + sector.Name + " sector", sector.Name + " now under control");
    return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                      owner.GetShortNameElseLong() + " takes control of the " + sector.Name + " sector",
                      owner.GetLongNameElseShort() + " has gained control of the " + sector.Name + " sector.");
}

// Mirrors the message for gained control, again with a personal wording when the local faction is
// the one concerned.
MessagePtr UniverseEventsNotifierController::GenerateFactionLostControlOfSectorMessage(Sector& sector,
                                                                                       Faction& previousOwner) {
    if (LocalFaction() == previousOwner)
        return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                          "Lost control of the " + sector.Name + " sector",
                          "You have lost control of the " + sector.Name + " sector.");
    return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                      previousOwner.GetShortNameElseLong() + " loses control of the " + sector.Name + " sector",
                      previousOwner.GetLongNameElseShort() + " has lost control of the " + sector.Name + " sector.");
}

// For a sector that passes straight from one faction to another. The new owner is compared first,
// then the previous one, and only a capture between two other factions reaches the neutral text.
MessagePtr UniverseEventsNotifierController::GenerateFactionCapturesSectorMessage(Sector& sector, Faction& newOwner,
                                                                                  Faction& previousOwner) {
    // When the player is the captor, the plain gain message is used, so the previous owner is not
    // named.
    if (LocalFaction() == newOwner) return GenerateFactionGainedControlOfSectorMessage(sector, newOwner);
    if (LocalFaction() == previousOwner)
        return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                          "Lost control of the " + sector.Name + " sector",
                          "Control of the " + sector.Name + " sector has been lost. The sector was captured by " +
                              newOwner.GetLongNameElseShort());
    return NewMessage("Computer", PlayerActiveMessage::PlayerEnvVar,
                      newOwner.GetShortNameElseLong() + " takes control of the " + sector.Name + " sector from " +
                          previousOwner.GetShortNameElseLong(),
                      previousOwner.GetLongNameElseShort() + " has lost control of the " + sector.Name +
                          " sector. The sector was captured by " + newOwner.GetLongNameElseShort());
}
