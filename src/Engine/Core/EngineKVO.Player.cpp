/*
 * Answers questions about the local player and carries out what follows when that player changes
 * unit, docks, enters combat or is killed. The getters build on each other, from player to person
 * to unit to root unit, and pass on an empty result when a link is missing. A change of unit runs
 * through one notification, which moves the sector subscription to the new unit, updates camera,
 * sound and world, and raises the event last. Docking has its own sequence, ending in an optional
 * autosave and a cleared target.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Application/GameController.h"
#include "Engine/Audio/DockAmbientSoundPlayer.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Missions/MissionManager.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/CurrentUnitChanger.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Port.h"
#include "Utils/LogWrapper.h"

namespace {

// An NPC who is losing a fight has no time for greetings.
void WelcomeAboard(EngineKVO& engine, Unit& unit) {
    const Ref<NpcPilot> pilot = unit.GetNpcPilot();
    const Ref<Person> host = UnitExtensions::GetPilot(unit);
    if (!pilot || host->GetFaction() != engine.GetLocalFaction()) return;
    // Both conditions must hold for silence: at 0.4 health in combat the pilot says nothing, but
    // at exactly 0.5, or at 0.4 out of combat, the greeting is given.
    if (pilot->IsInCombat() && unit.GetDestructable()->GetHealthNormalized() < 0.5f) return;
    host->RaiseDialogEvent(engine.DialogEvents->PlayerEnteredOwnedPilottedShip, 0.5f,
                           {{DialogRequestArgument::TargetPilotTitle, engine.GetLocalPerson()->GetTitle()},
                            {DialogRequestArgument::TargetUnit, unit.GetComponents()->GetShipName()}});
}

// An empty unit yields false, so callers can dereference the unit once this has returned true.
bool IsPlayerProperty(Ref<Unit> unit) { return unit && unit->IsOwnedByPlayer(); }

}  // namespace

void EngineKVO::SetLocalPlayer(Ref<GamePlayer> player) {
    // Setting the same player again does nothing, which keeps Init and the notifications below
    // from running twice.
    if (player == localPlayer) return;
    // Must be stored before the steps below, since the getters they use all start from
    // localPlayer. An empty player is stored too, and then nothing more is done.
    localPlayer = player;
    if (LogWrapper::LogMsgs) Log::Info("{0}: local player is now {1}", *this, player);
    if (!player) return;
    player->Init();
    if (const Ref<Faction> faction = GetLocalFaction()) faction->WakeUp();
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit) return;
    // The empty argument means that there is no earlier unit to leave, so this only sets things up
    // for the current one.
    NotifyLocalPlayerChangedCurrentUnit({});
    NotifyLocalPlayerChangedPilotting(unit->GetComponents(), GetLocalPerson()->IsPilot());
}

Ref<Person> EngineKVO::GetLocalPerson() const { return localPlayer ? localPlayer->GetPerson() : Ref<Person>(); }

Ref<Faction> EngineKVO::GetLocalFaction() const { return localPlayer ? localPlayer->GetFaction() : Ref<Faction>(); }

Ref<Sector> EngineKVO::GetLocalPlayerSector() const { return localPlayer ? localPlayer->GetSector() : Ref<Sector>(); }

Vector3 EngineKVO::GetLocalPlayerWorldPosition() const {
    return localPlayer ? localPlayer->GetObject().GetPosition() : Vector3();
}

Ref<Unit> EngineKVO::GetPlayerUnit() const {
    const Ref<Person> person = GetLocalPerson();
    return person ? person->GetCurrentUnit() : Ref<Unit>();
}

Ref<Unit> EngineKVO::GetPlayerRootUnit() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit ? unit->GetRootUnit() : Ref<Unit>();
}

// Empty while docked, even if the player sits at the controls, because IsPlayerPilot rules that
// out.
Ref<Unit> EngineKVO::GetLocalPilottedUnit() const { return IsPlayerPilot() ? GetPlayerUnit() : Ref<Unit>(); }

Ref<Sector> EngineKVO::GetLocalUnitSector() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit ? unit->GetSector() : Ref<Sector>();
}

bool EngineKVO::IsPlayerPilot() const {
    // The unit test comes first because a unit implies a person, which makes the next call valid.
    return GetPlayerUnit() && GetLocalPerson()->IsPilot() && !IsPlayerUnitDocked();
}

bool EngineKVO::IsPlayerPilotAndHudCurrentPanel() const {
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    return IsPlayerPilot() && view && view->IsCurrent();
}

bool EngineKVO::IsPlayerUnitOwnedByPlayer() const { return IsPlayerProperty(GetPlayerUnit()); }

bool EngineKVO::IsPlayerRootUnitOwnedByPlayer() const { return IsPlayerProperty(GetPlayerRootUnit()); }

bool EngineKVO::IsPlayerUnitDocked() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit && unit->IsDocked();
}

bool EngineKVO::PlayerUnitAutoPilotEnabled() const {
    // The ownership test also proves that there is a unit to dereference.
    return IsPlayerUnitOwnedByPlayer() && OrdersHelper::IsPilottedByNpc(*GetPlayerUnit());
}

bool EngineKVO::AllowUiMessagesNavigation() const { return localPlayer && world->GetPermissions().AllowDockUIMessages; }

// Without a player, faction or intel the sector counts as undiscovered. A true result thus implies
// a local player, which the sector control messages rely on.
bool EngineKVO::HasPlayerDiscovered(Sector& sector) const {
    const Ref<Faction> faction = GetLocalFaction();
    return faction && faction->Intel && faction->Intel->IsSectorDiscovered(sector);
}

void EngineKVO::SetPlayerInCombat(bool value) {
    // Compares with the old flag before it is overwritten, so the timeout starts only on entering
    // combat. Passing true again does not extend it.
    if (value && !playerInCombat) SetPlayerCombatTimeout();
    playerInCombat = value;
}

void EngineKVO::SetPlayerCombatTimeout() {
    // Stored as a point in time, not a duration: at time 100 with a setting of 10, it becomes 110.
    playerCombatTimeout = Time::Now() + GetGameSettings().AudioCombatMusicTimeout;
}

// Unlike SetPlayerInCombat, each call made while the scenario is being played restarts the
// timeout, so continued fighting keeps pushing it back.
void EngineKVO::NotifyPlayerInCombat() {
    if (world->GetObjectiveState() != ScenarioState::Playing) return;
    playerInCombat = true;
    SetPlayerCombatTimeout();
}

void EngineKVO::NotifyPlayerTargettedByHostileNpc(Unit& source) {
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->NotifyTargettedBy(source);
}

void EngineKVO::ChangePlayerUnit(Unit& unit) {
    // The change comes first, so the greeting is spoken with the player already moved to the new
    // unit.
    UnitChanger->ChangeUnit(*GetLocalPerson(), unit);
    WelcomeAboard(*this, unit);
}

void EngineKVO::PilotCurrentUnit() {
    GetPlayerUnit()->GetComponents()->SetPilotPerson(GetLocalPerson());
    ShowHud();
}

// Runs after the change: GetPlayerUnit already gives the new unit, so the caller has to supply the
// old one.
void EngineKVO::NotifyLocalPlayerChangedCurrentUnit(Ref<Unit> oldUnit) {
    const Ref<Unit> unit = GetPlayerUnit();
    if (LogWrapper::LogMsgs) Log::Info("{0}: changing player CurrentUnit from: {1} to {2}", *this, oldUnit, unit);
    if (hudCamera) {
        hudCamera->SpectateTarget = unit;
        hudCamera->ResetOrientation();
    }
    // Otherwise a ship the player has left would go on reporting its sector changes as the
    // player's. Unsubscribing before the new subscription also leaves exactly one in place if both
    // units are the same.
    if (oldUnit) oldUnit->SectorChanged.Unsubscribe(*this);
    if (unit) OnPlayerEnteredUnit(*unit);
    AmbientSoundPlayer->CurrentShip = unit;
    if (world) world->OnPlayerUnitChanged(*this, oldUnit);
    // Raised last, so that listeners find the world and the ambient sound already switched to the
    // new unit.
    PlayerUnitChanged(*this, oldUnit);
}

void EngineKVO::OnPlayerEnteredUnit(Unit& unit) {
    hudCamera->RemoveTarget();
    unit.SectorChanged.Subscribe(*this, &EngineKVO::OnPlayerUnitChangedSector);
    // Entering a unit does not raise its SectorChanged event, so the handler is called directly to
    // discover the sector and clear the target.
    OnPlayerUnitChangedSector();

    const Ref<Faction> owner = unit.GetFaction();
    // The attitude is created on the owner's side, towards the player's faction, and only when the
    // two differ.
    if (const Ref<Faction> own = GetLocalFaction(); own && owner && owner != own) owner->CreateAttitudeIfNone(own);
    localPlayer->RegisterUnitVisited(unit);
    // While loading is still under way, entering a unit creates no missions.
    if (loadedAndReady) TryReplenishRootUnitMissions();
}

void EngineKVO::OnPlayerUnitChangedSector() {
    const Ref<Faction> faction = GetLocalFaction();
    if (const Ref<Sector> sector = GetLocalUnitSector(); sector && faction) faction->Intel->DiscoverSector(sector);
    // The target is dropped even if there is no sector or faction to record a discovery for.
    if (const Ref<IPlayerTarget> target = Port<IPlayerTarget>::Get()) target->SetTarget({});
}

void EngineKVO::TryReplenishRootUnitMissions() {
    const Ref<Unit> root = GetPlayerRootUnit();
    // Missions are refilled for the root unit, and only if its faction has CreateMissions set.
    if (root && root->GetFaction() && root->GetFaction()->CreateMissions && missionManager)
        missionManager->ReplenishUnitMissions(*root);
}

void EngineKVO::NotifyLocalPlayerChangedPilotting(Ref<UnitComponentHolder> ship, bool isPilotting) {
    // Power is only ever switched on here; leaving the controls does not switch it off.
    if (ship && isPilotting) ship->SetComponentsPowered(true);
}

void EngineKVO::NotifyLocalPlayerKilled() {
    playerInCombat = false;
    world->NotifyLocalPlayerKilled();
}

void EngineKVO::NotifyUnitHangarBayChanged(Unit& unit, Ref<UnitHangarBay> oldBay, Ref<UnitHangarBay> newBay) {
    // Only the player's own unit affects the views, while the event below is raised for whichever
    // unit changed bay. Moving straight from one bay to another counts as docking again.
    if (GetPlayerUnit() == unit) {
        if (newBay)
            OnPlayerUnitDocked(unit);
        else if (const Ref<IGameView> view = Port<IGameView>::Get())
            view->ShowPlayerSituation();
    }
    UnitHangarChanged(*this, unit, oldBay, newBay);
}

void EngineKVO::OnPlayerUnitDocked(Unit& unit) {
    hudCamera->RemoveTarget();
    UnloadPassengersFromPlayerUnit(unit, *unit.GetRootUnit());
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    if (view) {
        view->ForgetScan();
        view->StopAutoTurn();
    }
    hudCamera->ResetOrientation();
    // The fade and the change of view are left out while hypersleep is shown, so that its screen
    // is not replaced.
    if (const Ref<IGameView> view = Port<IGameView>::Get(); view && !view->IsHypersleepShown()) {
        view->Fade(ViewFade::Short);
        view->ShowPlayerSituation();
    }
    TryReplenishRootUnitMissions();
    // Follows the mission refill, so an autosave is made with the new missions already in place.
    if (GameController::Instance()->GetAutoSaveSettings()->AutoSaveOnDocking) AutoSaveIfPossible();
    if (const Ref<IPlayerTarget> target = Port<IPlayerTarget>::Get()) target->SetTarget({});
}

bool EngineKVO::CanPlayerRenameUnit(Ref<Unit> unit) const {
    return IsPlayerProperty(unit) && UnitExtensions::IsStationOrShip(*unit);
}

bool EngineKVO::CanPlayerRenameUnitNpcPilot(Ref<Unit> unit) const {
    return IsPlayerProperty(unit) && OrdersHelper::IsPilottedByNpc(*unit);
}

bool EngineKVO::CanPlayerSelfDestructUnit(Ref<Unit> unit) const {
    // Ownership alone is not enough: the unit also needs a destructable part that allows
    // destruction.
    return IsPlayerProperty(unit) && unit->GetDestructable() && unit->GetDestructable()->AllowDestruction;
}

void EngineKVO::RenameUnit(Unit& unit, const std::string& name) {
    // Ships keep their name in the component holder and drop their name index before taking the
    // new one; other units use UnitName.
    if (UnitExtensions::IsShip(unit)) {
        unit.GetComponents()->RemoveShipNameIndex();
        unit.GetComponents()->SetShipName(name);
    } else {
        unit.UnitName = name;
    }
}
