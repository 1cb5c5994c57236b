/*
 * Runs the HUD shown while the player flies a unit, tying the current target, the camera, the
 * turrets and the panels together. A change of target goes through SetCurrentTarget, which moves
 * the kill subscription, feeds the panels and then raises the change event. A change of player
 * unit arrives as an engine event that does the urgent work and sets a flag, and the next update
 * finishes it. Each update also steers or releases the ship, refreshes buttons and labels, and
 * measures the distance that the enter and claim checks read.
 */
#include "UI/Screens/Hud/HudScreen.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cameras/HudTarget.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/Compass/UnitCompass.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudShieldAndHullUI.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "UI/Screens/Hud/MissileLockButtonsController.h"
#include "UI/Screens/Hud/ShipComponentWidgets.h"
#include "UI/Screens/Hud/TargetSelection.h"
#include "UI/Screens/Hud/ThrottleControls.h"
#include "UI/Screens/Hud/TurretGridUI.h"
#include "UI/Screens/Hud/UnitInfoUI.h"
#include "UI/Screens/Hud/WeaponsReadyIndicator.h"
#include "UI/UIController.h"

namespace {

constexpr float TimeBetweenCanDockCheck = 1;  // game seconds
// Caps the speed label at about eleven changes a second, since 1 / 0.09 is roughly 11.
constexpr float SpeedLabelInterval = 0.09f;   // game seconds

}  // namespace

// Members are registered here by name, so renaming a field or an action method means changing its
// entry too.
DESCRIBE(HudScreen) {
    schema
        .Fields(FIELD(TouchTargetButton), REQUIRED(ComponentManager), FIELD(Padder), REQUIRED(ViewOptions),
                FIELD(TargetContextMenuButton), FIELD(WorldSpaceConditionController),
                FIELD(ScreenSpaceConditionController), REQUIRED(hudTargetController),
                REQUIRED(ScannerDisplayListController), FIELD(targetInScreenSelector), REQUIRED(AutoScanner),
                FIELD(targetInViewSelector), REQUIRED(InGameMenuController), REQUIRED(speechModel),
                FIELD(AllowDeselectTargetWithMouse), FIELD(ClaimShipButton), FIELD(CommsButton), FIELD(DockButton),
                FIELD(EnterShipButton), FIELD(MatchTargetSpeedButton), FIELD(TargetInfoButton), FIELD(TargetMenuButton),
                FIELD(TargetOrdersButton), FIELD(SectorMapButton), FIELD(UniverseMapButton), FIELD(CommsButtonRoot),
                FIELD(DockButtonRoot), FIELD(HostileTargetsAudioSource), FIELD(InGameMenuTimeout),
                FIELD(TimeBetweenHostileTargettedMsg), FIELD(PlayerCapacitorRoot), FIELD(TargetRoot),
                FIELD(ThrottleRoot), FIELD(TractorLootButtonRoot), FIELD(TurnButtonsFlashRoot), FIELD(TurnButtonsRoot),
                FIELD(SpdLabel), FIELD(TargetConditionController), FIELD(TargetInfoUI), FIELD(ThrottleControllerUI),
                FIELD(TurretGrids), FIELD(unitCompass), FIELD(ThrottleButtonSensitivity), FIELD(TurnButtonSensitivity),
                FIELD(UnitTurnRestoreSpd), FIELD(TurnSpriteRoot), FIELD(ShipTurnSpriteL), FIELD(ShipTurnSpriteR),
                FIELD(TurnSpritePositionOffset), FIELD(TurnSpriteShieldRingMultiplier), FIELD(TurnSpriteThreshold),
                FIELD(missileLockButtonsController), FIELD(NoticesKeepClearOf))
        .Actions(ACTION(ToggleCameraMode), ACTION(ClaimCurrentTarget), ACTION(EnterCurrentTarget),
                 ACTION(ActivateCommsWithTarget), ACTION(TryDockAtTarget), ACTION(ShowTargetInfo),
                 ACTION(TargetContextMenuButtonClick), ACTION(MatchTargetSpeed), ACTION(ShowCurrentTargetOrders),
                 ACTION(ShowSectorMap), ACTION(ShowUniverseMap));
}

// Null while either the UI controller or the engine is missing, so callers have to test the
// result.
Ref<HudScreen> HudScreen::Instance() {
    const Ref<UIController> ui = UIController::Instance();
    return ui && EngineKVO::Instance() ? ui->GetHud() : Ref<HudScreen>();
}

// Null without an engine as well as without a unit, which lets callers make one check for both.
Ref<Unit> HudScreen::GetPlayerUnit() const { return GetEng() ? GetEng()->GetPlayerUnit() : Ref<Unit>(); }

Ref<Faction> HudScreen::GetPlayerFaction() const { return GetEng() ? GetEng()->GetLocalFaction() : Ref<Faction>(); }

Ref<Faction> HudScreen::GetCurrentTargetFaction() const {
    return currentTarget ? currentTarget->GetFaction() : Ref<Faction>();
}

bool HudScreen::CurrentTargetIsPlayerCustomPathTarget() const {
    if (!currentTarget || !GetEng()) return false;
    // Matched by the unit the waypoint points at, so a waypoint that has no target unit does not
    // match.
    const auto& waypoint = GetEng()->WaypointController->GetCustomPath().GetWaypoint();
    return waypoint && waypoint->TargetUnit == currentTarget;
}

bool HudScreen::CurrentTargetIsPlayerMissionPathTarget() const {
    if (!currentTarget || !GetEng()) return false;
    // There can be several mission paths, and one whose waypoint points at the target is enough.
    // Empty entries and paths without a waypoint are passed over.
    for (const Ref<PlayerWaypointPath>& path : GetEng()->WaypointController->GetMissionPaths())
        if (path && path->GetWaypoint() && path->GetWaypoint()->TargetUnit == currentTarget) return true;
    return false;
}

bool HudScreen::AlwaysShowShieldAndHull() const {
    // Reads the option on each call, so a change to it needs no refresh here.
    return !GameController::Instance()->playerOptions->UI_AutoHideShields;
}

// Lifecycle

void HudScreen::awake() {
    EngineScreen::awake();
    if (ScannerDisplayListController) ScannerDisplayListController->RefreshItems();
    // Both buttons start hidden, and the checks in update show them once a target qualifies.
    if (CommsButtonRoot) CommsButtonRoot->SetActive(false);
    if (DockButtonRoot) DockButtonRoot->SetActive(false);
    if (SpdLabel) SpdLabel->SetText("0");
    // Sets the starting mode alone; ToggleCameraMode can change it later.
    if (GameController::Instance()->PreferCameraLock) CameraMode = HudCameraMode::LockTarget;
}

void HudScreen::start() {
    EngineScreen::start();
    if (TargetMenuButton) TargetMenuButton->SetInteractable(static_cast<bool>(currentTarget));
    if (const Ref<EngineKVO> engine = GetEng()) {
        // The subscription reports later changes. A unit that was already there raises no event
        // for it, which is why the block below does the same work by hand.
        engine->PlayerUnitChanged.Subscribe(*this, [this](EngineKVO&, Ref<Unit>) { OnEnginePlayerUnitChanged(); });
    }
    if (GetPlayerUnit()) {
        // Leaves the flag set, so the first update passes the unit to the parts once more.
        playerUnitHasChanged = true;
        OnPlayerUnitChanged();
        RefreshShipComponents();
    }
    // Comes last because it chooses playerConditionController and then calls OnPlayerUnitChanged
    // again, so that the chosen display receives the unit.
    ApplyShieldsDisplayType();
}

void HudScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    if (GetEng()) GetEng()->InitialiseCamerasForHud();
    // What may have changed while another panel was in front is read again here: the turret grids,
    // the cached tractor turret and the header space.
    RefreshTurretGrids();
    UpdateTractorTurretRef();
    RefreshHudPadder();
}

void HudScreen::onDisable() {
    EngineScreen::onDisable();
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // Drops the turn the player was asking for, so that it does not outlast the HUD that took the
    // input. There is nothing to clear without an active unit.
    if (playerUnit && playerUnit->GetActiveUnit()) ClearDesiredTurn();
    if (InGameMenuController) InGameMenuController->CloseMenu();
    if (ScannerDisplayListController) ScannerDisplayListController->CleanupOnDisable();
    for (const Ref<TurretGridUI>& grid : TurretGrids)
        if (grid) grid->Cleanup();
    // update does not run its checks while the HUD is disabled, so the buttons are hidden now
    // instead of coming back with an old state.
    if (DockButtonRoot) DockButtonRoot->SetActive(false);
    if (CommsButtonRoot) CommsButtonRoot->SetActive(false);
    // Inactive children are searched too, because the controller may be hidden at this moment and
    // still need its cleanup.
    if (const Ref<QuickTractorController> tractor =
            GetObject().GetComponentInChildren<QuickTractorController>(Inactive::Include))
        tractor->CleanupOnDisable();
}

bool HudScreen::onNavigatingBack() {
    // Going back from the HUD opens the pause menu, and the false result is returned whether or
    // not there was an engine to open it for.
    OnNavigateBackFromEscapeKey();
    return false;
}

void HudScreen::OnNavigateBackFromEscapeKey() {
    if (GetEng()) ScreenNavigatorExtensions::ShowPauseMenu(GetEng()->IsPaused());
}

bool HudScreen::ShouldShowDockHeader() {
    // Needs an engine with a world; RefreshHudPadder checks that the engine is loaded before it
    // asks. Where the world does not allow view options, the header shows whatever the player
    // chose.
    if (!GetEng()->GetWorld()->GetPermissions().AllowHudViewOptions) return true;
    return ShowDockHeader && GameController::Instance()->playerOptions->UI_ShowHudHeader;
}

// The frame

void HudScreen::update() {
    EngineScreen::update();
    const Ref<EngineKVO> engine = GetEng();
    if (!engine) return;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (playerUnitHasChanged) {
        // Cleared before the call, so a change raised during it sets the flag again and gets its
        // own pass next frame.
        playerUnitHasChanged = false;
        OnPlayerUnitChanged();
    }

    // The work in this block needs a unit that is active in the scene; the button states and the
    // clear key below it run without one.
    if (playerUnit && playerUnit->GetActiveUnit()) {
        const Ref<UnitComponentHolder> components = playerUnit->GetComponents();
        // Passed on each frame, null included, so the turrets also lose their preference when the
        // target goes.
        if (components && components->GetAutoTurretModule())
            components->GetAutoTurretModule()->SetPreferredTurretTarget(currentTarget);
        // The cooldown is the counterpart of RemoveTargetWithcooldown below: until it has run out,
        // a new target is not handed to the camera.
        if (currentTarget && engine->hudCamera && engine->hudCamera->HasChangeTargetCooldownExpired())
            engine->hudCamera->SetHudTarget(HudTarget::CreateFromUnit(currentTarget));
        if (ComponentManager)
            ComponentManager->SetHudComponentInteractable(HudComponent::TurretComponents,
                                                          !engine->PlayerUnitAutoPilotEnabled());

        // The player steers just while piloting with the HUD in front. Otherwise the bearing is
        // dropped, so the ship does not go on turning towards an old point.
        if (engine->IsPlayerPilotAndHudCurrentPanel()) {
            PlayerShipControl(*playerUnit);
        } else {
            ClearAutoTurnDesiredBearing();
            // Seats the local person as pilot of the player's own pilotable unit if no NPC flies
            // it. The last condition keeps this from being set again every frame once it holds.
            if (playerUnit->IsOwnedByPlayer() && playerUnit->GetUnitClass()->IsPilottable &&
                !OrdersHelper::IsPilottedByNpc(*playerUnit) && components && engine->GetLocalPerson() &&
                components->GetPilotPerson() != engine->GetLocalPerson())
                components->SetPilotPerson(engine->GetLocalPerson());
        }

        // The letter keys count just while this screen is current, so typing the same letters on
        // another screen neither picks a target nor switches the camera.
        if (IsCurrentScreen()) {
            if (Input::WasKeyPressed(Key::T) && targetInViewSelector) targetInViewSelector->SelectTargetInView();
            if (Input::WasKeyPressed(Key::V)) ToggleCameraMode();
        }

        UpdateAutoTurnSprite();
        RefreshNotices();
        // Called every frame, but it limits itself to one check a second; the speed label has a
        // similar limit of its own.
        RefreshDockButton();
        RefreshTurnButtonVisibility();
        RefreshCommsButton();
        UpdateSpeedLabelText();

        if (currentTarget) {
            // Measured before RefreshButtonEnabledStates runs, so the enter and claim buttons
            // judge this frame's distance.
            lastDistToTarget =
                Distance(playerUnit->GetObject().GetPosition(), currentTarget->GetObject().GetPosition());
        } else if (engine->hudCamera && engine->hudCamera->GetCurrentHudTarget() &&
                   engine->hudCamera->GetCurrentHudTarget()->unit) {
            // Nothing is selected but the camera still holds a unit, so it is released here. This
            // also covers a target that was cleared without telling the camera.
            engine->hudCamera->RemoveTargetWithcooldown();
        }
        if (ScannerDisplayListController) ScannerDisplayListController->Tick();
    }

    // Outside the block above, so the buttons are also updated while the player has no active
    // unit.
    RefreshButtonEnabledStates();
    if (currentTarget && Input::WasKeyPressed(Key::Backspace)) ClearTarget();
}

void HudScreen::lateUpdate() {
    EngineScreen::lateUpdate();
    // Ticked in the late pass, after update has settled this frame's target and distance.
    if (hudTargetController) hudTargetController->Tick();
}

void HudScreen::UpdateInactive() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit || !AutoScanner) return;
    // Scans are timed in real time, not game time. The next one counts from now: with an interval
    // of 2, a scan due at 10 but run at 13 is followed at 15, so a delay causes no burst of scans.
    if (Time::Real() > AutoScanner->GetNextScanTime()) {
        AutoScanner->PerformTargetScan(*playerUnit);
        AutoScanner->SetNextScanTime(Time::Real() + AutoScanner->AutoSearchTargetsInterval);
    }
    // Runs on every call, not just when a scan is due, so an invalid target does not wait for the
    // next interval.
    AutoScanner->ClearCurrentTargetWhenInvalid();
}

// Target

void HudScreen::SetCurrentTarget(Ref<Unit> target) {
    // Setting the same target again does nothing, so the change event is not raised twice for it.
    if (target == currentTarget || !GetEng()) return;
    // The field changes first, so whatever the steps below call sees the new target. The old one
    // is kept for unsubscribing and for the event.
    const Ref<Unit> oldTarget = std::exchange(currentTarget, target);
    // OnTargetKilled clears whichever target is current, so without this the death of an earlier
    // target would drop the new one.
    if (oldTarget) oldTarget->Killed.Unsubscribe(*this);
    // A finger on a button that acts on the target chose the target it was shown for: when another takes its place
    // before the finger lifts, the lift neither docks at, opens, enters nor claims the new one.
    for (const Ref<SceneObject>& actions : {TargetRoot, DockButtonRoot, CommsButtonRoot})
        if (actions) EventSystem::CancelPressesWithin(*actions);

    const Ref<Unit> playerUnit = GetPlayerUnit();
    // The turrets learn of it at once instead of at the next update.
    if (playerUnit && playerUnit->GetComponents() && playerUnit->GetComponents()->GetAutoTurretModule())
        playerUnit->GetComponents()->GetAutoTurretModule()->SetPreferredTurretTarget(target);
    if (TargetConditionController) {
        // The two displays mirror each other: the target's panel has the target as its own unit
        // and the player opposite, while the player's panel below has the target opposite.
        TargetConditionController->SetLocalUnit(target);
        TargetConditionController->SetTargetUnit(playerUnit);
    }
    if (playerConditionController) playerConditionController->SetTargetUnit(target);
    if (TargetInfoUI) {
        TargetInfoUI->SetLocalUnit(playerUnit);
        TargetInfoUI->SetForeignUnit(target);
    }
    if (target) {
        // Tied to this unit until the next change of target removes it. A null target needs no
        // subscription and leaves the last distance as it was.
        target->Killed.Subscribe(*this, [this](Unit&, const DestroyedUnitArgs&) { OnTargetKilled(); });
        if (playerUnit)
            lastDistToTarget = Distance(playerUnit->GetObject().GetPosition(), target->GetObject().GetPosition());
    }
    // Raised after the panels and the distance are up to date, so listeners can read the new state
    // from this object; the old target comes as the argument.
    CurrentTargetChanged(*this, oldTarget);
    if (TargetMenuButton) TargetMenuButton->SetInteractable(static_cast<bool>(currentTarget));
}

void HudScreen::OnTargetKilled() {
    if (GetEng()) ClearTarget();
}

void HudScreen::ClearTargetIfInvalid() {
    // Applies the same rules as picking with the pointer, so a target that could no longer be
    // picked is also let go.
    if (GetEng() && currentTarget && !IsUnitValidAsCurrentTarget(currentTarget)) ClearTarget();
}

// The player's unit

void HudScreen::OnEnginePlayerUnitChanged() {
    // The bearing was meant for the previous unit and must not turn the new one. The menu and the
    // ship components are also handled now, while the camera, compass and condition display wait
    // for update; several changes within one frame then need a single pass.
    ClearAutoTurnDesiredBearing();
    if (InGameMenuController) InGameMenuController->CloseMenu();
    RefreshShipComponents();
    playerUnitHasChanged = true;
}

void HudScreen::RefreshShipComponents() {
    if (const Ref<ShipComponentsController> components =
            GetObject().GetComponentInChildren<ShipComponentsController>(Inactive::Include)) {
        // The controller's unit is assigned before it is told of the change, so its handler and
        // refresh work on the new unit.
        components->PlayerUnit = GetPlayerUnit();
        components->OnPlayerUnitChanged();
        components->Refresh();
    }
}

// Also called from start and ApplyShieldsDisplayType, so it must bear being repeated for the same
// unit. A null unit is valid: it is passed on, and the condition display is hidden.
void HudScreen::OnPlayerUnitChanged() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (GetEng() && GetEng()->hudCamera) GetEng()->hudCamera->SpectateTarget = playerUnit;
    if (unitCompass) unitCompass->TargetUnit = playerUnit;
    if (playerConditionController) {
        playerConditionController->SetLocalUnit(playerUnit);
        playerConditionController->GetObject().SetActive(static_cast<bool>(playerUnit));
    }
    UpdateTractorTurretRef();
}

void HudScreen::UpdateTractorTurretRef() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // Caches the turret, so it has to be fetched again after each change of unit; a unit without
    // components clears it.
    playerTractorTurret = playerUnit && playerUnit->GetComponents() ? playerUnit->GetComponents()->GetTractorTurret()
                                                                    : Ref<TractorTurretComponent>();
}

void HudScreen::ApplyShieldsDisplayType() {
    const bool screenSpace = GameController::Instance()->playerOptions->UI_ScreenSpaceShields;
    const Ref<HudShieldAndHullUI> used = screenSpace ? ScreenSpaceConditionController : WorldSpaceConditionController;
    const Ref<HudShieldAndHullUI> unused = screenSpace ? WorldSpaceConditionController : ScreenSpaceConditionController;
    // Set before OnPlayerUnitChanged, which fills this controller and no other. That call also
    // hides it again if there is no player unit.
    playerConditionController = used;
    if (used) used->GetObject().SetActive(true);
    if (unused) unused->GetObject().SetActive(false);
    OnPlayerUnitChanged();
}

void HudScreen::RefreshTurretGrids() {
    for (const Ref<TurretGridUI>& grid : TurretGrids)
        if (grid) grid->Refresh();
}

void HudScreen::RefreshHudPadder() {
    // ShouldShowDockHeader reads the world's permissions, so nothing is decided until the engine
    // is ready.
    if (!Padder || !EngineKVO::LoadedAndReady()) return;
    WidgetRect& rect = WidgetRect::Of(*Padder);
    // A height of zero gives the header's room back to the HUD instead of leaving a gap.
    rect.SetHeight(ShouldShowDockHeader() ? 50.f : 0.f);
}

// The autopilot notice hangs from the top middle under the header, moved across to pass between the target panel and
// the map buttons, and narrowed to the room between them where it cannot pass whole, so that its buttons take a second
// line: it stands where it is whatever the target's name and the quick messages. The quick messages, drawn over every
// screen, find room around it and the HUD's other panels.
void HudScreen::RefreshNotices() {
    const Ref<UIController> ui = UIController::Instance();
    if (!ui || !ui->QuickMsg || !ComponentManager || !ComponentManager->AutoPilotCanvasGroup) return;
    HudQuickMsg& messages = *ui->QuickMsg;
    // Assigned just when the list differs, since this runs every frame.
    if (messages.SidePanels != NoticesKeepClearOf) messages.SidePanels = NoticesKeepClearOf;
    SceneObject& notice = ComponentManager->AutoPilotCanvasGroup->GetObject();
    const Ref<SceneObject> column = notice.GetParent();
    if (!column) return;
    // The target panel keeps its columns while it has no target to show and takes no height.
    std::vector<Rect> beside;
    for (const Ref<SceneObject>& panel :
         {TargetRoot, ComponentManager->CameraControlsCanvasGroup
                          ? ComponentManager->CameraControlsCanvasGroup->GetObject().GetParent()
                          : Ref<SceneObject>()}) {
        // A hidden or absent panel takes no room, so the notice may spread into its place.
        if (!panel || !panel->IsActive()) continue;
        Rect rect = WidgetRect::Of(*panel).GetScreenRect();
        // Height alone is raised, so a panel 300 wide and 0 high is passed on as 300 by 1 with its
        // columns unchanged.
        rect.height = std::max(rect.height, 1.f);
        beside.push_back(rect);
    }
    // The column that holds the notice is what moves and narrows; the width it needs is measured
    // from the notice itself.
    HudQuickMsg::KeepBetween(WidgetRect::Of(*column), WidgetRect::Of(notice).MeasureWidth(), beside,
                             messages.SidePanelSpacing);
}

void HudScreen::ToggleCameraMode() {
    CameraMode = CameraMode == HudCameraMode::FixedForward ? HudCameraMode::LockTarget : HudCameraMode::FixedForward;
}

// Parts

Ref<SceneObject> HudScreen::GetHudComponent(HudComponent part) const {
    // Turns a missing reference into a null object, so the cases below need no checks of their
    // own.
    const auto objectOf = [](const auto& reference) {
        return reference ? Ref<SceneObject>(reference->GetObject()) : Ref<SceneObject>();
    };
    switch (part) {
        case HudComponent::TargetPanel: return TargetRoot;
        case HudComponent::CommsButton: return CommsButtonRoot;
        case HudComponent::Throttle: return ThrottleRoot;
        case HudComponent::PlayerShields:
            // Shields and hull come from whichever display is in use, so the object found here
            // changes after ApplyShieldsDisplayType and should not be kept.
            return playerConditionController ? playerConditionController->ShieldsRoot : Ref<SceneObject>();
        case HudComponent::PlayerHull:
            return playerConditionController ? playerConditionController->HullRoot : Ref<SceneObject>();
        case HudComponent::PlayerCapacitor: return PlayerCapacitorRoot;
        case HudComponent::TurretComponents:
            return ComponentManager ? objectOf(ComponentManager->ComponentsCanvasGroup) : Ref<SceneObject>();
        case HudComponent::Compass: return objectOf(unitCompass);
        case HudComponent::PlayerSpdLabel: return objectOf(SpdLabel);
        case HudComponent::DockButton: return DockButtonRoot;
        case HudComponent::TractorLoot: return TractorLootButtonRoot;
        case HudComponent::TurnButtons: return TurnButtonsFlashRoot;
        default: return {};
    }
}

void HudScreen::SetHudComponentVisible(HudComponent part, bool visible) {
    // A part that has no object, or is not in the list, is passed over without an error.
    if (const Ref<SceneObject> object = GetHudComponent(part)) object->SetActive(visible);
}

// Labels

void HudScreen::UpdateSpeedLabelText() {
    // The time of the last change is noted just when a refresh goes ahead, so skipped frames do
    // not push the next one back.
    if (!SpdLabel || Time::Now() - lastSpeedLabelUpdate < SpeedLabelInterval) return;
    lastSpeedLabelUpdate = Time::Now();
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const Ref<Rigidbody> body =
        playerUnit && playerUnit->GetActiveUnit() ? playerUnit->GetActiveUnit()->GetUnitRigidBody() : Ref<Rigidbody>();
    // The speed is rounded to a whole number, so 41.6 reads 42. Without a rigid body the label
    // goes blank, which sets it apart from a ship at rest showing 0.
    SpdLabel->SetText(body ? std::to_string(RoundToInt(static_cast<double>(Length(body->GetVelocity()))))
                           : std::string());
}
