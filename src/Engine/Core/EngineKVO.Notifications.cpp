/*
 * Turns what happens to units, sectors and cargo into its consequences: engine events, attack
 * logs, statistics, virtue changes, calls to faction AIs and messages to the local player. Gains
 * and losses of sector control pass through two helpers, which change the controlling faction
 * first and then post news if the player's faction has discovered the sector. The silent flag
 * holds back announcements, not the change of state itself. Several handlers read the new owner
 * from the unit, so the unit must change hands before they are called.
 */
#include "Engine/Core/EngineKVO.h"

#include "Common/Factions/FactionType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Combat/RecentAttackType.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Combat/UnitRecentAttacksLog.h"
#include "Engine/Core/EngineKVO.Modules.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/VirtueHandler.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/ConstructedStationBroadcaster.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Utils/LogWrapper.h"

namespace {

using Notifier = UniverseEventsNotifierController;

// Goes by the unit's class and not by its owner or sector, so it can be asked of a unit that has
// neither.
bool IsSectorControlStation(const Unit& unit) {
    return unit.GetUnitClass()->stationPurpose == StationPurpose::SectorControl;
}

}  // namespace

void EngineKVO::OnUnitInitialised(Unit& unit) { UnitInitialised(*this, unit); }

void EngineKVO::RaisePlayerPropertyChangedSector(Unit& unit, Ref<Sector> oldSector, Ref<Sector> newSector) {
    PlayerPropertyChangedSector(unit, oldSector, newSector);
}

void EngineKVO::HandleUnitAttacked(Ref<Unit> unit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit,
                                   float baseDamage, DamageDirectType directType) {
    // Units without a faction stop here, so the code below and LogAttack can use the victim's
    // faction without testing it.
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->GetFaction()) return;
    // Stations and ships are logged. Cargo skips the log but still goes on to the damage and event
    // steps, while other unit types end here.
    if (UnitExtensions::IsStationOrShip(*unit))
        LogAttack(*unit, attackingFaction, attackingUnit);
    else if (unit->GetUnitType() != UnitType::Cargo)
        return;
    // An attack with no known faction has been logged by now, but it causes no damage report and
    // no event, since the event below dereferences the faction.
    if (!attackingFaction) return;

    // Friendly fire skips the damage handling, yet UnitAttacked is still raised for it.
    if (const Ref<Faction> victim = unit->GetFaction(); victim != attackingFaction) {
        victim->HandleDamageFromSource(baseDamage, attackingFaction, attackingUnit, directType);
        if (victim->IsPlayerFaction())
            NotifyLocalPlayerFactionReceivedDamage(attackingFaction, attackingUnit, baseDamage, directType);
    }
    UnitAttacked(*this, *unit, unit->GetSector(), attackingUnit, *attackingFaction);
}

// Fills two kinds of log under different conditions: those kept by attacker need an attacking unit
// and include friendly fire, while the victim's own log needs no attacking unit but leaves
// friendly fire out.
void EngineKVO::LogAttack(Unit& unit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit) {
    if (attackingUnit) {
        modules->Attacks.LogAttack(*attackingUnit, unit);
        if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit))
            fleetRecentAttacksLog->LogAttack(attackingUnit, *fleet);
    }
    const Ref<Faction> victim = unit.GetFaction();
    if (victim == attackingFaction) return;
    // The call both records the attack and classifies it, so it must run even when no AI is there
    // to hear of it. Attacks classed as OldAttack stay in the log and are not passed on to the AI.
    const RecentAttackType attackType = unitRecentAttacksLog->LogAttack(unit);
    if (attackType != RecentAttackType::OldAttack && victim->IsAIFactionType() && victim->GetFactionAI()) {
        victim->GetFactionAI()->RegisterUnitUnderAttack(unit, attackingFaction, attackingUnit, attackType);
    }
}

void EngineKVO::NotifyLocalPlayerFactionReceivedDamage(Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                                       float baseDamage, DamageDirectType directType) {
    LocalPlayerFactionReceivedDamage(*this, GetLocalFaction(), sourceFaction, sourceUnit, baseDamage, directType);
}

// The event goes out before control is released. The counter grows only if this unit really held
// the sector, not for each control station lost.
void EngineKVO::NotifyUnitDestroyed(Unit& unit) {
    UnitDestroyed(*this, unit);
    if (ReleaseSectorControl(unit, true)) ++DebugInfo->NumTimesSectorControlLostDueToDestruction;
}

// Gives up control just as destruction does, but the player's message is not marked as important
// and the loss is not counted.
void EngineKVO::NotifyUnitFinishingDismantling(Unit& unit) { ReleaseSectorControl(unit, false); }

// Tells whether the unit was the station by which its faction held the sector.
bool EngineKVO::ReleaseSectorControl(Unit& unit, bool importantNews) {
    // Owner and sector are fetched before the change because the message below still has to name
    // the faction that lost control.
    const Ref<Faction> owner = unit.GetFaction();
    const Ref<Sector> sector = unit.GetSector();
    // Having the right class is not enough: if faction A loses a control station in a sector held
    // by faction B, B keeps the sector and the result is false.
    if (!IsSectorControlStation(unit) || !owner || !sector || sector->GetControllingFaction() != owner) return false;
    sector->ChangeControllingFaction({}, true);
    if (HasPlayerDiscovered(*sector))
        localPlayer->AddMessage(Notifier::GenerateFactionLostControlOfSectorMessage(*sector, *owner), true,
                                importantNews);
    // The result reports the change of control, whether or not the player was told of it.
    return true;
}

// The unit must already be in a sector and belong to its new owner, as both are dereferenced at
// once. An empty previousOwner selects the message for a gain instead of the one for a capture.
void EngineKVO::TakeSectorControl(Unit& unit, Ref<Faction> previousOwner, bool silent) {
    Sector& sector = *unit.GetSector();
    Faction& owner = *unit.GetFaction();
    sector.ChangeControllingFaction(owner, true);
    // Tested after the change, so a silent or undiscovered takeover still counts in full.
    if (silent || !HasPlayerDiscovered(sector)) return;
    localPlayer->AddMessage(previousOwner
                                ? Notifier::GenerateFactionCapturesSectorMessage(sector, owner, *previousOwner)
                                : Notifier::GenerateFactionGainedControlOfSectorMessage(sector, owner),
                            true, true);
}

void EngineKVO::NotifyUnitKilled(Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit,
                                 Ref<Faction> attackingFaction) {
    UnitKilled(*this, unit, sector, attackingUnit, attackingFaction);
    if (Stats) Stats->AddDestroyedUnit(unit);
    if (attackingFaction && unit.GetFaction())
        VirtueHandler::HandleUnitKilled(attackingFaction, unit.GetFaction(), unit.GetUnitClass());

    const Ref<Person> victim = UnitExtensions::GetPilot(unit);
    const Ref<Person> killer = attackingUnit ? UnitExtensions::GetPilot(*attackingUnit) : Ref<Person>();
    // The kill is credited to the attacking pilot as a person. It needs a pilot on both sides, and
    // a victim from the attacking faction earns nothing.
    if (victim && killer && victim->GetFaction() != attackingFaction) killer->AddKill();
    modules->Wrecks.RegisterDestroyedUnit(unit, attackingUnit, attackingFaction);
}

// Called once the unit has its new faction: the log, the virtue change and the takeover all read
// the captor from the unit, and only previousOwner still tells who lost it.
void EngineKVO::NotifyUnitCaptured(Unit& unit, Ref<Faction> previousOwner, bool silent) {
    if (LogWrapper::LogMsgs) Log::Info("Unit {0} was captured by {1} from {2}", unit, unit.GetFaction(), previousOwner);
    VirtueHandler::HandleUnitCaptured(unit.GetFaction(), previousOwner, unit.GetUnitClass());
    if (IsSectorControlStation(unit)) OnSectorControlUnitChangedOwner(unit, previousOwner, silent);
    DestroyJobsAtUnit(unit);
}

// Also reached for claims in uncontrolled sectors, so the counter includes changes from no faction
// to one.
void EngineKVO::OnSectorControlUnitChangedOwner(Unit& unit, Ref<Faction> previousOwner, bool silent) {
    ++DebugInfo->NumTimesSectorControlChangedFaction;
    TakeSectorControl(unit, previousOwner, silent);
}

void EngineKVO::NotifyUnitClaimed(Unit& unit, Faction& claimingFaction, Ref<Fleet> claimingFleet, bool silent) {
    // A claim takes control only where nobody has it; a claimed control station in a held sector
    // leaves the controller as it is. The new controller is the unit's faction, not
    // claimingFaction, so ownership must be set beforehand.
    if (IsSectorControlStation(unit) && !unit.GetSector()->GetControllingFaction())
        OnSectorControlUnitChangedOwner(unit, {}, silent);
    if (const Ref<FactionAIBase> ai = claimingFaction.GetFactionAI()) ai->OnClaimedUnit(unit, claimingFleet);
}

void EngineKVO::NotifyNewStationConstructionStarted(Unit& station, bool silent) {
    const Ref<Faction> owner = station.GetFaction();
    if (!owner) return;
    owner->Intel->DiscoverUnit(station, true);
    if (IsSectorControlStation(station)) {
        // Control is taken when building starts, not when it ends. If the sector is already held,
        // the early return also skips the counters and the AI call below.
        if (station.GetSector()->GetControllingFaction()) {
            return Log::Error("Should not start construction of sector hq when sector ({0}) is already controlled",
                              station.GetSector()->Name);
        }
        ++DebugInfo->NumTimesSectorControlGainedDueToConstruction;
        if (owner->factionType != FactionType::Empire)
            ++DebugInfo->NumTimesSectorControlGainedDueToConstructionByNonEmpire;
        TakeSectorControl(station, {}, silent);
    }
    if (const Ref<FactionAIBase> ai = owner->GetFactionAI()) ai->OnNewStationConstructionStarted(station);
}

void EngineKVO::NotifyUnitConstructionFinished(Unit& unit, bool silent) {
    // Turrets and the constructed event come before the owner test, so units without a faction get
    // them too.
    if (TurretControllerSpawner::ShouldAutomateTurrets(unit)) TurretControllerSpawner::AutomateTurrets(unit);
    if (!silent) universeEventsNotifierController->Engine_UnitConstructed(*this, unit);

    const Ref<Faction> owner = unit.GetFaction();
    if (!owner) return;
    if (!silent) ConstructedStationBroadcaster::Broadcast(unit);
    // From here on silent plays no part: trader targets, the AI and the virtue penalty for illegal
    // stations are handled either way.
    if (unit.GetCargoTrader()) owner->InvalidateTraderTargets();
    if (const Ref<FactionAIBase> ai = owner->GetFactionAI()) ai->OnNewStationFullyConstructed(unit);
    if (!unit.GetUnitClass()->Legal) VirtueHandler::HandleIllegalStationConstruction(*owner);
}

void EngineKVO::NotifySectorControlChanged(Sector& sector, Ref<Faction> oldController, Ref<Faction> newController) {
    if (LogWrapper::LogMsgs)
        Log::Info("Sector control of {0} changed from {1} to {2}", sector, oldController, newController);
    // Counts held sectors, not changes of hand: from nobody to A gives 1, from A to B gives 0, and
    // from A to nobody gives -1.
    const int change = (newController ? 1 : 0) - (oldController ? 1 : 0);
    // The clamp keeps the count between 0 and the number of sectors, so a loss reported at 0
    // leaves it at 0.
    controlledSectorCount = Clamp(controlledSectorCount + change, 0, static_cast<int>(sectors.size()));
    // One change can alter the nearest controlled sector for many others, so the distance is
    // refreshed everywhere and not just here.
    for (const Ref<Sector>& each : sectors) each->RefreshJumpDistanceToNearestControlledSector();

    if (!newController) return;
    // AI factions with their headquarters here need an attitude towards the new controller; an
    // existing one is kept.
    for (const Ref<Faction>& resident : sector.GetFactionsHeadquartered()) {
        if (resident && resident != newController && resident->IsAIFactionType())
            resident->CreateAttitudeIfNone(newController);
    }
}

void EngineKVO::OnUnitScanned(Unit& scannedShip, Unit& scanningShip) {
    if (const Ref<Faction> owner = scannedShip.GetFaction()) owner->OnUnitScanned(scannedShip, scanningShip);
}

void EngineKVO::OnFactionTraded(Ref<Faction> traderFaction, Ref<Faction> dockFaction, CargoClass& cargoClass,
                                int unitsTraded) {
    // Legal goods and trade within one faction have no effect on virtue. The test also ensures a
    // trader to dereference, while the dock may have no faction.
    if (unitsTraded < 0 || cargoClass.Legal || !traderFaction || traderFaction == dockFaction) return;
    // Both sides answer for the full value: 10 units at a base price of 50 count as 500 for the
    // trader and 500 for the dock.
    const float value = static_cast<float>(unitsTraded) * static_cast<float>(cargoClass.BasePrice);
    VirtueHandler::HandleIllegalGoodsTraded(*traderFaction, value);
    if (dockFaction) VirtueHandler::HandleIllegalGoodsTraded(*dockFaction, value);
}

void EngineKVO::OnCargoConsumed(Ref<Faction> faction, CargoClass& cargoClass, int unitsConsumed) {
    // Statistics take in legal goods and consumers without a faction, so this must stay ahead of
    // the return.
    if (Stats) Stats->AddCargoConsumed(cargoClass, unitsConsumed);
    if (cargoClass.Legal || !faction) return;
    // Consuming illegal goods weighs half as much as trading them: 10 units at a base price of 50
    // count as 250.
    VirtueHandler::HandleIllegalGoodsTraded(
        *faction, static_cast<float>(unitsConsumed) * static_cast<float>(cargoClass.BasePrice) * 0.5f);
}

// Without a world the answer is true; otherwise the world decides.
bool EngineKVO::OnAboutToKillPerson(Person& person) { return !world || world->OnAboutToKillPerson(person); }

void EngineKVO::OnCombatDifficultyChanged() {
    if (world) world->OnCombatDifficultyChanged();
}

void EngineKVO::OnPlayerFleetCreated(Fleet& fleet) {
    if (world) world->OnPlayerFleetCreated(fleet);
}
