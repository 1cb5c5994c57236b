/*
 * Runs a delivery in two steps that the player triggers by hand. While the player's ship is inside
 * the pickup station, GetMissionOptions offers an action that leads to MsgPickupCargo, which loads
 * the cargo and sets hasPlayerPickedUpCargo. At the destination, CanPlayerManualComplete tests
 * whether the goods are aboard and ManualComplete hands them over and finishes the mission. The
 * flag, kept in the schema with the units and objectives, decides which station is marked and
 * whether pickup is still offered.
 */
#include "Engine/Missions/Courier/CourierMission.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"

namespace {

bool IsPresent(const Ref<Unit>& unit) { return unit && !unit->IsDestroyed(); }

}  // namespace

DESCRIBE(CourierMission) {
    schema
        .Fields(FIELD(CargoItem), FIELD(DeliverObjective), FIELD(DestinationUnit), FIELD(PickupObjective),
                FIELD(PickupUnit), FIELD(hasPlayerPickedUpCargo))
        .Actions(ACTION(MsgPickupCargo));
}

// Reveals both stations to the owning faction at the start, so the destination is known before the
// cargo is collected.
void CourierMission::OnInit() {
    if (!OwnerFaction || !OwnerFaction->Intel) return;
    if (PickupUnit) OwnerFaction->Intel->DiscoverUnit(PickupUnit);
    if (DestinationUnit) OwnerFaction->Intel->DiscoverUnit(DestinationUnit);
}

std::string CourierMission::CalculateTitle() const {
    return Format("{0} - {1}x {2}", Title, CargoItem.Quantity,
                  CargoItem.cargoClass ? CargoItem.cargoClass->ClassName : "");
}

// The pickup station matters only until its objective is complete; losing it afterwards does not
// invalidate the mission. The destination must exist throughout.
bool CourierMission::IsValid() const {
    if (!Mission::IsValid()) return false;
    const bool pickedUp = PickupObjective && PickupObjective->IsComplete;
    return (pickedUp || IsPresent(PickupUnit)) && IsPresent(DestinationUnit);
}

bool CourierMission::InvalidPickupUnit() const { return !IsPresent(PickupUnit); }
bool CourierMission::InvalidDestinationUnit() const { return !IsPresent(DestinationUnit); }

void CourierMission::GetMissionOptions(std::vector<MissionOption>& options) const {
    const Ref<EngineKVO> engine = GetEngine();
    if (hasPlayerPickedUpCargo || !engine || !PickupUnit) return;
    // The root unit must be the pickup station while the player's own unit is something else, that
    // is, a ship inside it. Controlling the station directly gives no option.
    if (engine->GetPlayerRootUnit() != PickupUnit || engine->GetPlayerUnit() == PickupUnit) return;
    // The second string must match the action registered in the schema above.
    options.push_back({"Pickup Cargo", "MsgPickupCargo"});
}

// Tests the flag again, so a repeated call can't load the cargo twice.
void CourierMission::MsgPickupCargo() {
    const Ref<EngineKVO> engine = GetEngine();
    if (!engine || hasPlayerPickedUpCargo || !CargoItem.cargoClass) return;
    const Ref<Unit> ship = engine->GetPlayerUnit();
    const Ref<CargoBayComponent> bay = ship ? ship->GetCargoBayComponent() : Ref<CargoBayComponent>{};
    // Loading is all or nothing: with 10 units to load and room for 9, the player gets a warning,
    // the state stays unchanged, and pickup can be tried again.
    if (!bay || bay->GetFreeSpaceFor(*CargoItem.cargoClass) < CargoItem.Quantity) {
        if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get())
            alerts->ShowWarning("Insufficient cargo space", {});
        return;
    }
    hasPlayerPickedUpCargo = true;
    engine->TransferToPlayerCargoWithMsg(CargoItem, true);
    // From here on IsValid no longer needs the pickup station.
    if (PickupObjective) PickupObjective->Complete(true);
    engine->PlayCollectCargoAudio(ship->GetObject().GetPosition());
    RegisterStateChange();
}

bool CourierMission::CanPlayerManualComplete() const {
    const Ref<EngineKVO> engine = GetEngine();
    if (!engine || !DestinationUnit || !CargoItem.cargoClass) return false;
    const Ref<Unit> current = engine->GetPlayerUnit();
    // Standing in the destination itself would hand over the station's own stock.
    if (!current || current == DestinationUnit || engine->GetPlayerRootUnit() != DestinationUnit) return false;
    const Ref<CargoBayComponent> bay = current->GetCargoBayComponent();
    // The full quantity must be in the bay of the current ship: 8 units of 10 are not enough, and
    // there are no part deliveries.
    return bay && bay->HasCargo(*CargoItem.cargoClass, CargoItem.Quantity);
}

// Does not repeat the location and quantity checks, so CanPlayerManualComplete must have returned
// true just before.
void CourierMission::ManualComplete() {
    const Ref<EngineKVO> engine = GetEngine();
    if (!engine || !CargoItem.cargoClass) return;
    // The negative quantity takes the goods out of the player's cargo.
    engine->TransferToPlayerCargoWithMsg(*CargoItem.cargoClass, -CargoItem.Quantity, true);
    if (const Ref<Unit> ship = engine->GetPlayerUnit()) engine->PlayCollectCargoAudio(ship->GetObject().GetPosition());
    // The objective is completed before the mission finishes, so it is already marked done when
    // finishing starts.
    if (DeliverObjective) DeliverObjective->Complete(true);
    Finish(true);
}

// Marks one station at a time, and none if the current one has been destroyed.
void CourierMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    const Ref<Unit> target = hasPlayerPickedUpCargo ? DestinationUnit : PickupUnit;
    if (IsPresent(target)) waypoints.push_back(PlayerWaypoint::FromUnit(target));
}

std::string CourierMission::GetFormattedUnitName(const Unit& unit) {
    const std::string name =
        RigRichTextHelper::Color(UnitExtensions::GetFriendlyName(unit), GameSettings::Current().TextUnitNameColor);
    const Ref<Faction> owner = unit.GetFaction();
    return owner ? Format("{0} ({1})", name, owner->GetShortNameElseLong()) : name;
}

// Handles both objectives in one place, since they differ only in unit and wording. Any other
// objective, or one whose unit is null, gets the base class's text.
std::string CourierMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    const bool isPickup = PickupObjective == objective;
    if (!isPickup && DeliverObjective != objective) return Mission::GetMissionObjectiveText(objective);
    const Ref<Unit> unit = isPickup ? PickupUnit : DestinationUnit;
    if (!unit) return Mission::GetMissionObjectiveText(objective);
    const std::string amount = TextFormattingHelper::FormatCargoAmount(CargoItem.Quantity);
    const std::string cargo = CargoItem.cargoClass ? CargoItem.cargoClass->GetShortNameIfAssigned() : "";
    const std::string sector = RigRichTextHelper::Color(unit->GetSector() ? unit->GetSector()->Name : "",
                                                        GameSettings::Current().TextSceneColor);
    // Both patterns take the same four arguments in the same order, so a change to one must be
    // matched in the other.
    return Format(isPickup ? "Pickup {0}x {1} at {2} in the {3} sector" : "Deliver {0}x {1} to {2} in the {3} sector",
                  amount, cargo, GetFormattedUnitName(*unit), sector);
}
