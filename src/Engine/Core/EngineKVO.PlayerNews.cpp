/*
 * Turns events in the universe into news for the local player: fleet orders that fail or finish,
 * hostile and abandoned units picked up by scans, bounties and newly built stations. The order and
 * scan handlers filter by order flag, scan result or fleet setting before a message or report goes
 * out, while bounties go straight to a notice. A new station takes the longest path: it is entered
 * in the local faction's intel, then tested for eligibility, distance and a random roll before a
 * message is written.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Math/Random.h"

namespace {

// The fleet that merely flies the player's own ship reports nothing: the player sees it all.
bool FleetReports(const Unit& scanner, bool FleetSettings::*wish) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(scanner);
    return fleet && (*fleet->Settings).*wish && !FleetExtensions::IsPlayerAutoPilotFleet(fleet);
}

}  // namespace

// The order's own Notifications flag decides whether it may be reported. Nothing is added when the
// controller returns no message, and without a local player the event is dropped.
void EngineKVO::OnPlayerFleetInvalidOrder(ActiveFleetOrder& order, const std::string& reason) {
    if (!localPlayer || !order.GetFleetOrder()->Notifications) return;
    if (const auto message = UniverseEventsNotifierController::CreatePlayerFleetInvalidOrderMessage(order, reason))
        localPlayer->AddMessage(message, true, false);
}

void EngineKVO::OnPlayerFleetCompletedOrder(ActiveFleetOrder& order) {
    if (!localPlayer || !order.GetFleetOrder()->Notifications) return;
    if (const auto message = UniverseEventsNotifierController::CreatePlayerFleetCompletedOrderMessage(order))
        localPlayer->AddMessage(message, true, false);
}

// An Updated result is news here as well as New, unlike for abandoned units. Ships need a fleet
// that wants such reports, so a ship outside a fleet stays silent. Satellites consult no fleet
// setting and report directly, while stations of other purposes say nothing.
void EngineKVO::OnPlayerScannedNewHostile(Unit& scanner, Unit& scanned, DiscoverUnitResult result) {
    if (result != DiscoverUnitResult::New && result != DiscoverUnitResult::Updated) return;
    if (UnitExtensions::IsShip(scanner)) {
        if (FleetReports(scanner, &FleetSettings::NotifyWhenScannedHostile))
            universeEventsNotifierController->OnPlayerFleetScannedNewHostile(scanner, scanned);
    } else if (UnitExtensions::IsStation(scanner) &&
               scanner.GetUnitClass()->stationPurpose == StationPurpose::Satellite) {
        universeEventsNotifierController->OnPlayerSatelliteScannedNewHostile(scanner, scanned);
    }
}

// The scanned unit picks the fleet setting to consult: ships and stations use one wish and cargo
// another, so a fleet can report derelicts and still ignore loose cargo. Other unit types pass
// without a report.
void EngineKVO::OnPlayerScannedNewAbandonedUnit(Unit& scanner, Unit& scanned, DiscoverUnitResult result) {
    if (result != DiscoverUnitResult::New) return;
    if (UnitExtensions::IsStationOrShip(scanned)) {
        if (FleetReports(scanner, &FleetSettings::NotifyWhenAbandonedUnitFound))
            universeEventsNotifierController->OnPlayerFleetScannedAbandonedShipOrStation(scanner, scanned);
    } else if (scanned.GetUnitType() == UnitType::Cargo &&
               FleetReports(scanner, &FleetSettings::NotifyWhenAbandonedCargoFound)) {
        universeEventsNotifierController->OnPlayerFleetScannedAbandonedCargo(scanner, scanned);
    }
}

void EngineKVO::OnBountyPlacedOnPlayerPilot(Person& target, Faction& faction, int bountyValue) {
    const std::string who = target.IsLocalPlayer() ? "you" : target.GetShortNameWithFullRank();
    Notices::Show(Format("{0} bounty placed on {1} by {2}", TextFormattingHelper::FormatCredits(bountyValue), who,
                         faction.GetShortNameElseLong()),
                  2);
}

// Intel is updated before the notification is considered, and its result does not decide the
// notification: a station the faction already knew can still be announced, it just doesn't raise
// the counter.
void EngineKVO::BroadcastStationPositionToPlayer(Unit& station) {
    if (GetLocalFaction()->Intel->DiscoverUnit(station, true) == DiscoverUnitResult::New)
        ++DebugInfo->NumTimesConstructedStationBroadcastedToPlayer;
    if (ShouldSendPlayerNotificationForNewStation(station)) SendPlayerNotificationForNewStation(station);
}

bool EngineKVO::ShouldSendPlayerNotificationForNewStation(Unit& station) const {
    if (!CanSendPlayNotificationForNewStation(station)) return false;
    const GameSettings& settings = GetGameSettings();
    // A negative maximum switches the distance test off. Otherwise the distance must be strictly
    // below it: with a maximum of 3, a station 2 jumps away passes and one 3 jumps away is
    // dropped. Jumps are counted from the active sector, or from the player's sector when none is
    // active; with neither, nothing is sent.
    if (settings.NewStationPlayerNotificationMaxJumpDistance >= 0) {
        const Ref<Sector> here = activeSector ? activeSector : GetLocalPlayerSector();
        if (!here || station.GetSector()->CalculateSectorJumpDistance(*here) >=
                         settings.NewStationPlayerNotificationMaxJumpDistance)
            return false;
    }
    // The roll comes last, so it is made only for stations that passed the other tests.
    return Random::Value() < settings.NewStationPlayerNotificationProbability;
}

// Holds the tests that don't depend on place or chance. The owner needs an attitude to the
// player's faction, an opinion of at least 0 and no hostility, and the scenario time must be
// strictly past the configured minimum.
bool EngineKVO::CanSendPlayNotificationForNewStation(Unit& station) const {
    const Ref<Faction> owner = station.GetFaction();
    const Ref<Faction> player = GetLocalFaction();
    if (!owner || !player || !UnitExtensions::IsStation(station) || !owner->HasAttitudeToFaction(player)) return false;
    if (ScenarioElapsedTime <= GetGameSettings().NewStationPlayerNotificationMinTimeBeforeShow) return false;
    const float opinion = owner->GetOpinion(player);
    if (opinion < 0 || owner->IsHostileToOrAlwaysHostileTo(player)) return false;

    const UnitClass& stationClass = *station.GetUnitClass();
    // An illegal station is disclosed only when its owner's opinion is above the friendly
    // threshold. That answer is final, so its purpose isn't looked at.
    if (!stationClass.Legal) return opinion > Faction::FriendlyOpinion;
    return ShouldSendNewStationNotificationForStationPurpose(stationClass.stationPurpose) && owner != player;
}

// Works by exclusion: a purpose added to the enum later will be announced unless it is also listed
// here.
bool EngineKVO::ShouldSendNewStationNotificationForStationPurpose(StationPurpose purpose) {
    return purpose != StationPurpose::Defence && purpose != StationPurpose::Satellite &&
           purpose != StationPurpose::SectorControl;
}

void EngineKVO::SendPlayerNotificationForNewStation(Unit& station) {
    const std::string kind = station.GetUnitClass()->GetClassAndSeriesName();
    const auto message = std::make_shared<PlayerActiveMessage>();
    message->ToText = PlayerActiveMessage::PlayerEnvVar;
    message->FromText = station.GetFaction()->GetLongNameElseShort();
    // Built from FromText, so the sender has to be set first. An owner called Haven and a class
    // called Refinery give "Haven constructs new Refinery".
    message->SubjectText = message->FromText + " constructs new " + kind;
    message->MessageText = Format(
        "We have completed construction of a new {0} in the {1} sector. The coordinates of the station have been added "
        "to your database.",
        kind, station.GetSector()->Name);
    message->SetSubjectUnitAndPosition(station);
    localPlayer->AddMessage(message, true, false);
}
