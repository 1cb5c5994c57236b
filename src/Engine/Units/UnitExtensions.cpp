/*
 * Answers questions about a unit from its type, class, owner, pilot, fleet and place on the
 * player's waypoint paths, and builds the names shown for it. The functions keep no state and
 * stack on one another: IsMajorBanditStation rests on IsMajorStation, and the fleet tests rest on
 * GetFleet, which goes through the unit's NPC pilot. Where a part is optional, the test for it
 * comes first in the && chain or conditional, and that order must stay. The local player and
 * faction are fetched from EngineKVO at each call, so answers follow a change of either.
 */
#include "Engine/Units/UnitExtensions.h"

#include "Common/Factions/FactionType.h"
#include "Common/Units/ConstructionState.h"
#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitController.h"
#include "Engine/Units/UnitWaypoint.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"

namespace UnitExtensions {
namespace {

StationPurpose PurposeOf(const Unit& unit) { return unit.GetUnitClass()->stationPurpose; }

// Compares the owner's type exactly, so related faction types do not match. An unowned unit gives
// false.
bool IsOwnedBy(const Unit& unit, FactionType exactType) {
    return unit.GetFaction() && unit.GetFaction()->factionType == exactType;
}

// Falls back to the full name when no short one is set. The result refers to the unit's own
// string, so it must not outlive the unit or be held across a rename.
const std::string& ProperName(const Unit& unit, bool shortName) {
    return shortName && !unit.UnitShortName.empty() ? unit.UnitShortName : unit.UnitName;
}

// A proper name wins over the class name. A Bar named Lantern becomes Bar "Lantern", while another
// station of that name stays plain Lantern. An unnamed station shows its class and series,
// followed by its short designation unless StationShouldShowDesignation rules that out.
std::string StationName(const Unit& station, bool shortName) {
    if (!station.UnitName.empty()) {
        const std::string& name = ProperName(station, shortName);
        return PurposeOf(station) == StationPurpose::Bar ? "Bar \"" + name + "\"" : name;
    }
    const std::string className = station.GetClassAndSeriesName(shortName);
    return StationShouldShowDesignation(station) ? className + " " + station.GetShortDesignation() : className;
}

Ref<PlayerWaypointController> PlayerWaypoints() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    return player ? player->GetWaypointController() : nullptr;
}

// True when at least one mission path is valid and meets the predicate. HasValidPath is tested
// first, so predicates see valid paths only and may rely on that. Without a player or a waypoint
// controller the answer is false.
template <class Predicate>
bool AnyValidMissionPath(Predicate predicate) {
    return PlayerWaypoints() && std::ranges::any_of(PlayerWaypoints()->GetMissionPaths(), [&](const auto& path) {
               return path->HasValidPath() && predicate(*path);
           });
}

// Gives the path that a marker stands for. The UnitWaypoint component is looked up only on units
// of type Waypoint; for other types, and for markers with no path set, the result is null.
Ref<PlayerWaypointPath> PathOfMarker(const Unit& unit) {
    const Ref<UnitWaypoint> marker =
        unit.GetUnitType() == UnitType::Waypoint ? unit.GetComponent<UnitWaypoint>() : nullptr;
    return marker ? marker->GetPlayerWaypointPath() : nullptr;
}

}  // namespace

bool IsShip(const Unit& unit) { return unit.GetUnitType() == UnitType::Ship; }

bool IsNormalShip(const Unit& unit) { return IsShip(unit) && unit.GetUnitClass()->shipType == ShipType::Normal; }

bool IsStation(const Unit& unit) { return unit.GetUnitType() == UnitType::Station; }

// Unit types combine as bit flags here, so one test covers both kinds.
bool IsStationOrShip(const Unit& unit) { return HasAny(unit.GetUnitType(), UnitType::Ship | UnitType::Station); }

bool IsTurret(const Unit& unit) { return IsStation(unit) && unit.GetUnitClass()->IsTurret(); }

bool IsMinorStation(const Unit& unit) { return unit.GetUnitClass()->IsMinorStation(); }

// The IsStation test is needed because IsMinorStation asks only the unit class. Without it, a ship
// whose class is not a minor station would count as a major one.
bool IsMajorStation(const Unit& unit) { return IsStation(unit) && !IsMinorStation(unit); }

bool IsMajorBanditStation(const Unit& unit) { return IsMajorStation(unit) && IsOwnedBy(unit, FactionType::Bandit); }

bool StationShouldShowDesignation(const Unit& unit) {
    return PurposeOf(unit) != StationPurpose::Bar && PurposeOf(unit) != StationPurpose::SectorControl;
}

bool CanShowUnitInfo(const Unit& unit) {
    return CouldBeSelfDestructed(unit) || unit.GetUnitType() == UnitType::Wormhole;
}

// Includes the test for a component holder, which CanDismantleNow relies on.
bool CouldBeDismantled(const Unit& unit) { return unit.GetComponents() && IsStationOrShip(unit); }

bool CouldBeSelfDestructed(const Unit& unit) { return IsStationOrShip(unit) || unit.GetUnitType() == UnitType::Cargo; }

// CouldBeDismantled must come first, as it proves that GetComponents can be dereferenced for the
// construction state. A unit already being dismantled is refused, so the work cannot be started
// twice through this test.
bool CanDismantleNow(const Unit& unit, Ref<Faction> faction) {
    return CouldBeDismantled(unit) && unit.GetFaction() == faction &&
           unit.GetComponents()->GetConstructionState() != ConstructionState::Dismantling;
}

// Needs both owner and pilot to be absent. A ship without a component holder counts as having no
// pilot, since GetPilot then returns null.
bool IsAbandonedShip(const Unit& unit) { return IsShip(unit) && !unit.GetFaction() && !GetPilot(unit); }

bool IsMercenary(const Unit& unit) { return unit.GetNpcPilot() && IsOwnedBy(unit, FactionType::Mercenary); }

// Null and destroyed units are turned away before the class is read. The class must be both a
// normal ship and marked pilottable, and the unit must not be part-way through construction or
// dismantling.
bool IsPilottable(Ref<Unit> unit) {
    return unit && unit->IsValidAndNotDestroyed() && unit->GetUnitClass()->shipType == ShipType::Normal &&
           unit->GetUnitClass()->IsPilottable && !unit->IsUnderConstructionOrDismantling();
}

// The trader alone is not enough: its price setter must exist and be set to price all equipment.
bool IsEquipmentTrader(const Unit& unit) {
    const Ref<CargoTrader> trader = unit.GetCargoTrader();
    return trader && trader->PriceSetter && trader->PriceSetter->SetAllEquipmentPrices;
}

bool IsSellerOfUnitClass(const Unit& unit, Ref<UnitClass> unitClass) {
    return unit.GetShipTrader() && unit.GetShipTrader()->Sells(unitClass);
}

bool UnitHasPassengerCapacity(const Unit& unit) {
    return unit.GetComponents() && unit.GetComponents()->GetPassengerCapacity() > 0;
}

// Two nulls never count as a match, so an unowned unit is not "owned" by a missing faction. The
// alliance is asked of the owner, not of the faction passed in.
bool IsOwnedByFactionOrAlliedTo(const Unit& unit, Ref<Faction> faction) {
    const Ref<Faction> owner = unit.GetFaction();
    return owner && faction && (owner == faction || owner->IsAlliedTo(faction));
}

bool IsOwnedByPlayerOrAllied(const Unit& unit) {
    return IsOwnedByFactionOrAlliedTo(unit, EngineKVO::Instance()->GetLocalFaction());
}

bool IsHostileTo(const Unit& unit, const Fleet& fleet) { return unit.IsHostileTo(fleet.GetFaction()); }

bool IsDiscoveredByFaction(const Unit& unit, const Faction& faction, float maxAgeOfDiscovery) {
    return faction.Intel && faction.Intel->IsUnitDiscoveredOrOwned(unit, maxAgeOfDiscovery);
}

Ref<Faction> GetFactionControllingSector(const Unit& unit) {
    return unit.GetSector() ? unit.GetSector()->GetControllingFaction() : nullptr;
}

Ref<Person> GetPilot(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->GetPilotPerson() : nullptr;
}

bool IsPilottedByPlayer(const Unit& unit) { return GetPilot(unit) && GetPilot(unit)->IsLocalPlayer(); }

bool UnitPilotHasBounty(const Unit& unit) { return BountyHelper::IsBountyPlacedOnUnitPilot(unit); }

// A fleet is reached only through the unit's NPC pilot, so a unit without one is in no fleet for
// the tests built on this.
Ref<Fleet> GetFleet(const Unit& unit) {
    const Ref<NpcPilot> pilot = unit.GetNpcPilot();
    return pilot ? pilot->GetFleet() : nullptr;
}

// The first test matters: two units without fleets would otherwise compare null with null and
// appear to share one.
bool IsInSameFleetAs(const Unit& unit, const Unit& otherUnit) {
    return GetFleet(unit) && GetFleet(unit) == GetFleet(otherUnit);
}

bool IsFleetLeader(const Unit& unit) { return GetFleet(unit) && GetFleet(unit)->GetLeaderUnit() == unit; }

Ref<ActiveFleetOrder> GetActiveFleetOrder(const Unit& unit) {
    return GetFleet(unit) ? GetFleet(unit)->GetActiveOrder() : nullptr;
}

bool HasNoFleetOrders(const Unit& unit) { return !GetFleet(unit) || !GetFleet(unit)->HasAnyOrders(); }

bool IsInCombat(const Unit& unit) { return unit.GetNpcPilot() && unit.GetNpcPilot()->IsInCombat(); }

// The first crew member with an NPC pilot decides, even if that pilot has no fleet; later crew are
// not tried. If the second of three is the first with an NPC pilot, the third is never looked at.
Ref<Fleet> FindAIGroupFromAnyCrewMember(const Unit& unit) {
    if (!unit.GetComponents()) return {};
    for (const Ref<Person>& person : unit.GetComponents()->GetCrew())
        if (person && person->GetNpcPilot()) return person->GetNpcPilot()->GetFleet();
    return {};
}

// Each typed case dereferences the component that belongs to that type, so a ship must have its
// component holder, a cargo unit its Cargo, and so on. Asteroids have no short form here and
// ignore shortName.
std::string GetFriendlyName(const Unit& unit, bool shortName) {
    switch (unit.GetUnitType()) {
        case UnitType::Ship: return UnitComponentHolderExtensions::GetClassAndName(*unit.GetComponents(), shortName);
        case UnitType::Station: return StationName(unit, shortName);
        case UnitType::Cargo: return unit.CargoComponent->GetFriendlyName(shortName);
        case UnitType::Wormhole: return unit.GetWormholeComponent()->GetFriendlyName(shortName);
        case UnitType::Asteroid: return unit.GetAsteroid()->GetFriendlyName();
        default: return GetDesignationOrClassAndSeries(unit, shortName);
    }
}

// A wormhole is named by what ourFaction knows: its real name once that faction has entered it,
// the unexplored name before. This returns early, so such names are never coloured. Without a
// faction or its Intel, a wormhole falls through to the ordinary naming below.
std::string GetFriendlyNameForFaction(const Unit& unit, Ref<Faction> ourFaction, bool shortName,
                                      bool colourByHostility) {
    if (const Ref<Wormhole> gate = unit.GetWormholeComponent(); gate && ourFaction && ourFaction->Intel)
        return ourFaction->Intel->HasWormholeBeenEntered(gate) ? gate->GetFriendlyName(shortName)
                                                               : gate->GetUnexploredName();

    // A normal ship without a faction takes its name from UnitNamer, and shortName has no effect
    // on it.
    const std::string name = IsNormalShip(unit) && !unit.GetFaction() ? UnitNamer::GetNameOfFactionlessUnit(unit)
                                                                      : GetFriendlyName(unit, shortName);
    return colourByHostility ? RigRichTextHelper::ColorFromOpinion(name, ourFaction, unit.GetFaction()) : name;
}

std::string GetFriendlyNameForLocalFaction(const Unit& unit, bool shortName) {
    return GetFriendlyNameForFaction(unit, EngineKVO::Instance()->GetLocalFaction(), shortName);
}

// A unit called Falcon whose owner has the short name FRG gives "Falcon (FRG)"; an unowned one
// gives just "Falcon".
std::string GetFriendlyNameAndFactionShortName(const Unit& unit) {
    const std::string name = GetFriendlyName(unit);
    return unit.GetFaction() ? Format("{0} ({1})", name, unit.GetFaction()->GetShortNameElseLong()) : name;
}

// UnitName decides the branch. A unit with only UnitShortName set still shows its class and
// series.
std::string GetDesignationOrClassAndSeries(const Unit& unit, bool shortName) {
    return unit.UnitName.empty() ? unit.GetClassAndSeriesName(shortName) : ProperName(unit, shortName);
}

std::string CurrentSectorNameOrUnknown(const Unit& unit) {
    return unit.GetSector() ? unit.GetSector()->Name : "[Unknown]";
}

std::string GetSectorLocationText(Vector3 localSectorPosition) {
    return TextFormattingHelper::FormatSectorPosition(localSectorPosition);
}

bool IsPlayerCustomPathTarget(const Unit& unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();  // gone while one world gives way to another
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>();
    return player && player->GetCustomUnitWaypoint() == unit;
}

// A destroyed unit is never a target, even while a path still refers to it.
bool IsPlayerMissionPathTarget(const Unit& unit) {
    return unit.IsValidAndNotDestroyed() &&
           AnyValidMissionPath([&](const PlayerWaypointPath& path) { return path.GetWaypoint()->TargetUnit == unit; });
}

bool IsPlayerFirstMissionWaypoint(const Unit& unit) {
    return AnyValidMissionPath([&](const PlayerWaypointPath& path) { return path.IsFirstNavpoint(unit); });
}

// A marker is judged by the kind of path it stands for and by nothing else; a marker without a
// path gives false. Any other unit is matched against the mission paths themselves.
bool IsPlayerMissionPathTargetOrFirstWaypoint(const Unit& unit) {
    if (unit.GetUnitType() == UnitType::Waypoint) return PathOfMarker(unit) && !PathOfMarker(unit)->IsCustomPath;
    return IsPlayerMissionPathTarget(unit) || IsPlayerFirstMissionWaypoint(unit);
}

// The counterpart of the marker branch above, for the custom path, so one marker cannot satisfy
// both.
bool IsPlayerCustomPathMarker(const Unit& unit) { return PathOfMarker(unit) && PathOfMarker(unit)->IsCustomPath; }

bool IsPlayerFirstCustomWaypoint(const Unit& unit) {
    return PlayerWaypoints() && PlayerWaypoints()->GetCustomPath().IsFirstNavpoint(unit);
}

bool IsPlayerCustomPathTargetOrFirstWaypointOrPathMarker(const Unit& unit) {
    return IsPlayerCustomPathTarget(unit) || IsPlayerFirstCustomWaypoint(unit) || IsPlayerCustomPathMarker(unit);
}

bool IsOnPlayerPath(const Unit& unit) {
    return IsPlayerMissionPathTargetOrFirstWaypoint(unit) || IsPlayerCustomPathTargetOrFirstWaypointOrPathMarker(unit);
}

}  // namespace UnitExtensions
