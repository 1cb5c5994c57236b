/*
 * Gathers what the other parts of the HUD share: they reach the screen through Instance() or as a
 * parent, ask it for the current target, and can listen to CurrentTargetChanged. The engine comes
 * in through the overrides, several of which only forward to the HUD's own methods, so a target
 * set by either goes through SetCurrentTarget. Steering keeps a wanted heading in the world and,
 * beside it, the bearing to that heading from the ship. The fields set from outside come first,
 * the running state is private at the end.
 */
#pragma once

#include <limits>
#include <memory>

#include "Engine/Cameras/HudCameraMode.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Math/Vector.h"
#include "UI/EngineScreen.h"
#include "UI/Screens/Hud/HudComponentManager.h"

// These types are held here only through Ref, references or a shared_ptr, so their names are
// enough. An inline body that reached into one of them would need its full header.
class AudioSource;
class Button;
class Faction;
class HUDScannerDisplayListController;
class HudAutoScanner;
class HudShieldAndHullUI;
class HudTargetController;
class HudViewOptions;
class ICommsHandler;
class InGameMenuControllerUI;
class Label;
class MissileLockButtonsController;
class SpeechModel;
class TargetInScreenSelector;
class TargetInViewSelector;
class ThrottleProgressBarUI;
class TractorTurretComponent;
class TurretGridUI;
class Unit;
class UnitCompass;
class UnitConditionControllerUI;
class UnitInfoUI;

// The screen that the player flies with. It owns the current target, offers the actions on it (dock, comms, enter,
// claim, orders, info), steers the ship by keys, clicks and tilt, and runs the HUD's refresh each frame. It answers
// what the engine asks of the player's target and of the flight view.
class HudScreen : public EngineScreen, public IPlayerTarget, public IFlightView {
    COMPONENT(HudScreen, EngineScreen)

public:
    Ref<SceneObject> TouchTargetButton;  // the empty view behind the controls, which takes the camera's touches
    // The parts below are wired from outside and start empty, so code that reads one has to allow
    // for a screen that lacks it.
    Ref<HudComponentManager> ComponentManager;
    Ref<SceneObject> Padder;                           // makes room for the dock header
    std::vector<Ref<SceneObject>> NoticesKeepClearOf;  // the panels that the quick messages find room around
    Ref<HudViewOptions> ViewOptions;
    Ref<Button> TargetContextMenuButton;
    Ref<MissileLockButtonsController> missileLockButtonsController;
    Ref<HudShieldAndHullUI> WorldSpaceConditionController, ScreenSpaceConditionController;
    Ref<HudTargetController> hudTargetController;
    Ref<HUDScannerDisplayListController> ScannerDisplayListController;
    Ref<TargetInScreenSelector> targetInScreenSelector;
    // Its cache is the sole source of units for the small brackets. HudTargetController walks it
    // without testing this reference, so it must be set before that controller rebuilds its
    // brackets.
    Ref<HudAutoScanner> AutoScanner;
    Ref<TargetInViewSelector> targetInViewSelector;
    Ref<InGameMenuControllerUI> InGameMenuController;
    // The comms badge over a unit compares this model's speaking person with the unit's pilot.
    // With no model here, the badge stays off.
    Ref<SpeechModel> speechModel;

    bool AllowDeselectTargetWithMouse = false;
    // Switched by scripted scenarios
    bool AllowPlayerSteering = true;
    bool AllowPlayerTargetting = true;
    bool AllowPlayerThrottle = true;

    // Target actions
    Ref<Button> ClaimShipButton, CommsButton, DockButton, EnterShipButton, MatchTargetSpeedButton;
    Ref<Button> TargetInfoButton, TargetMenuButton, TargetOrdersButton, SectorMapButton, UniverseMapButton;
    Ref<SceneObject> CommsButtonRoot, DockButtonRoot;
    Ref<AudioSource> HostileTargetsAudioSource;
    float InGameMenuTimeout = 5;  // seconds
    float TimeBetweenHostileTargettedMsg = 10;

    // Parts
    Ref<SceneObject> PlayerCapacitorRoot, TargetRoot, ThrottleRoot, TractorLootButtonRoot;
    Ref<SceneObject> TurnButtonsFlashRoot, TurnButtonsRoot;
    Ref<Label> SpdLabel;
    Ref<UnitConditionControllerUI> TargetConditionController;
    Ref<UnitInfoUI> TargetInfoUI;
    Ref<ThrottleProgressBarUI> ThrottleControllerUI;
    std::vector<Ref<TurretGridUI>> TurretGrids;
    Ref<UnitCompass> unitCompass;

    // Steering
    float ThrottleButtonSensitivity = 0.5f;  // throttle a second while a key is held
    // At 1 a second, a key builds up a turn of 1 in one second, while the restore rate of 0.5
    // below takes two seconds to bring the same turn back to 0.
    float TurnButtonSensitivity = 1;         // turn a second while a key is held
    float UnitTurnRestoreSpd = 0.5f;         // a second, back to no turn
    Ref<SceneObject> TurnSpriteRoot, ShipTurnSpriteL, ShipTurnSpriteR;
    Vector3 TurnSpritePositionOffset{0, -4, 0};
    float TurnSpriteShieldRingMultiplier = 1;
    float TurnSpriteThreshold = 5;  // degrees

    HudCameraMode CameraMode = HudCameraMode::FixedForward;
    // The new target must already be in place when this is raised: HudTargetController rebuilds
    // its small brackets inside its handler and leaves out whatever GetCurrentTarget returns at
    // that moment.
    Event<HudScreen&, Ref<Unit>> CurrentTargetChanged;  // the old target

    // May come back empty. The shield and target widgets test the result before they use it, and
    // new callers need to do the same.
    static Ref<HudScreen> Instance();
    Ref<Unit> GetPlayerUnit() const;
    Ref<Faction> GetPlayerFaction() const;

    // Target
    Ref<Unit> GetCurrentTarget() const { return currentTarget; }
    // Takes an empty reference as well, which is how ClearTarget drops the target. The engine's
    // SetTarget ends up here too, so work that belongs to a change of target has one place to
    // live.
    void SetCurrentTarget(Ref<Unit> target);
    Ref<Faction> GetCurrentTargetFaction() const;
    void ClearTarget() { SetCurrentTarget({}); }
    void ClearTargetIfInvalid();
    bool IsUnitValidAsCurrentTarget(Ref<Unit> unit) const;
    // Asks the same question that is put to any other unit, and changes nothing: a target that
    // fails stays current until something clears it.
    bool IsCurrentTargetValid() const { return IsUnitValidAsCurrentTarget(currentTarget); }
    bool CurrentTargetIsPlayerCustomPathTarget() const;
    bool CurrentTargetIsPlayerMissionPathTarget() const;
    float GetLastDistToTarget() const { return lastDistToTarget; }
    float GetLastTargettedByTime() const { return lastTargettedByTime; }
    Ref<Faction> GetLastTargettedByFaction() const { return lastTargettedByFaction; }
    void NotifyPlayerTargettedByAI(Unit& sourceUnit);

    // Targeting by pointer
    void TargetSelectLeftButton(Vector2 touchPosition);
    void TargetSelectRightButton();
    bool SetCurrentTargetToTargetAtMouse(Vector2 touchPosition);  // true when the target changed

    // Rules of the target buttons
    static bool CanShowOrdersForUnit(const Unit& unit);
    // Takes the camera's viewport point, where x and y are fractions of the view and z is kept
    // from the projection. HudTargetController turns down every position that this refuses before
    // it scales x and y to pixels.
    static bool IsViewportPositionInScreen(Vector3 viewportPosition);
    static bool CanRequestDockAtUnit(Ref<Unit> playerUnit, Ref<Unit> targetUnit);
    static bool AllowDockAtTarget(Ref<Unit> playerUnit, Ref<Unit> targetUnit);
    static bool IsInDockableRangeOf(const Unit& playerUnit, const Unit& dockUnit);
    bool CanClaimUnit(const Unit& unit, float distance) const;
    // The handler is taken by non-const reference, so the call can replace the caller's pointer.
    // Read it after the call, not before.
    bool ShouldShowCommsButton(std::shared_ptr<ICommsHandler>& handler) const;

    // Target actions
    void ClaimCurrentTarget();
    void EnterCurrentTarget();
    void ActivateCommsWithTarget();
    void TryDockAtTarget();
    void ShowTargetInfo();
    void TargetContextMenuButtonClick();
    void MatchTargetSpeed();
    void ShowCurrentTargetOrders();
    void ShowSectorMap();
    void ShowUniverseMap();

    // Parts of the HUD, for view options and scripted actions
    Ref<SceneObject> GetHudComponent(HudComponent part) const;
    void SetHudComponentVisible(HudComponent part, bool visible);
    // When this is true the shield and hull display stays on without regard to damage; when false,
    // the display decides by the state of its unit.
    bool AlwaysShowShieldAndHull() const;
    Ref<HudShieldAndHullUI> GetPlayerConditionController() const { return playerConditionController; }
    Ref<TractorTurretComponent> GetPlayerTractorTurret() const { return playerTractorTurret; }
    void ApplyShieldsDisplayType();
    void RefreshTurretGrids();
    void UpdateTractorTurretRef();
    void RefreshHudPadder();
    void RefreshNotices();
    void UpdateInactive();  // each frame while the HUD is hidden
    void ToggleCameraMode();
    bool ShouldShowDockHeader() override;

    // Steering and throttle
    bool AutoTurnEnabled() const;
    bool GetAutoTurnAngularArrived() const { return autoTurnAngularArrived; }
    void SetAutoTurnAngularArrived(bool value) { autoTurnAngularArrived = value; }
    float GetDesiredAngleY() const { return DesiredAngleY; }
    float GetDesiredBearing() const { return desiredBearing; }
    bool CanUseThrottle() const;
    void PlayerShipControl(Unit& playerUnit);
    void SetDesiredBearingAtMouse(Vector2 screenPosition);
    void SetAutoTurnDesiredAngleY(Vector3 worldPosition);
    void SetAutoTurnDesiredAngleY(float angleY);
    void ClearAutoTurnDesiredBearing();
    void ClearDesiredTurn();
    bool AutoTurnBearingAboveThreshold() const;

    // What the engine asks
    Ref<Unit> GetTarget() const override { return currentTarget; }
    void SetTarget(Ref<Unit> target) override { SetCurrentTarget(target); }
    void Show() override;
    void SetVisible(bool visible) override;
    bool IsCurrent() const override { return IsCurrentScreen(); }
    void UpdateWhileHidden() override;
    bool IsScanned(const Unit& unit) const override;
    void ForgetScan() override;
    void StopAutoTurn() override { ClearAutoTurnDesiredBearing(); }
    void RefreshEquipment() override;
    void NotifyTargettedBy(Unit& hostile) override { NotifyPlayerTargettedByAI(hostile); }
    void ApplyPlayerPrefs() override;
    Ref<SpeechModel> GetSpeech() const override { return speechModel; }
    HudCameraMode GetCameraMode() const override { return CameraMode; }
    // Stores the mode and does nothing more. Code that must react to a change has to read the
    // field itself.
    void SetCameraMode(HudCameraMode mode) override { CameraMode = mode; }
    bool IsPointerOverOpenView() const override;
    void SetPartVisible(HudComponent part, bool visible) override { SetHudComponentVisible(part, visible); }
    Ref<SceneObject> GetPart(HudComponent part) const override { return GetHudComponent(part); }
    void SetControlAllowed(FlightControl control, bool allowed) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    bool onNavigatingBack() override;
    void OnNavigateBackFromEscapeKey() override;

private:
    void OnEnginePlayerUnitChanged();
    void OnPlayerUnitChanged();
    void RefreshShipComponents();
    void OnTargetKilled();
    void RefreshDockButton();
    void RefreshCommsButton();
    void RefreshButtonEnabledStates();
    void UpdateSpeedLabelText();
    void RequestDockAtTarget(Unit& playerUnit, Unit& target);
    void BeepForHostile(Unit& sourceUnit);

    void ControlShipWithKeys(Unit& playerUnit);
    void UpdateAutoTurn(Unit& playerUnit);
    void UpdateTurnFromAccelerometer(Unit& playerUnit);
    void MoveDesiredTurnToZero(Unit& playerUnit);
    void UpdateAutoTurnDesiredBearing();
    void AutoTurnAngularArrive();
    void RefreshTurnButtonVisibility();
    void UpdateAutoTurnSprite();

    // Empty while nothing is targeted. It is handed out without a test, so a reader can receive a
    // unit that has since docked or been destroyed; HudTargetController puts it through
    // ShouldShowForUnit before drawing.
    Ref<Unit> currentTarget;
    Ref<HudShieldAndHullUI> playerConditionController;
    Ref<TractorTurretComponent> playerTractorTurret;
    bool playerUnitHasChanged = false;
    float lastDistToTarget = 0;
    // Holds the moment when the next check is due, not that of the last one, so the start value of
    // 0 holds nothing back.
    float nextCanDockCheck = 0;  // game time
    float lastSpeedLabelUpdate = 0;
    float lastRequestDockTime = 0;
    Ref<Unit> lastRequestedDock;
    // The lowest float makes the time since the last beep come out enormous, even at game time 0.
    // A start value of 0 would look like a beep played as the game began.
    float lastPlayedHostileTargetsBeep = std::numeric_limits<float>::lowest();  // game time
    Ref<Faction> lastPlayerHostileTargetsBeepOpposingFaction;
    // An empty faction reference can't carry this meaning by itself, since it would look the same
    // as a beep for a unit that has no faction.
    bool hasBeepedForHostile = false;  // whether the faction above means anything yet
    Ref<Faction> lastTargettedByFaction;
    float lastTargettedByTime = 0;

    // Stays put while the ship turns; the bearing is what shrinks. With 120 here and the ship at
    // yaw 90 the bearing is 30, and once the ship has come round to 100 it is 20.
    float DesiredAngleY = 0;   // world yaw, degrees
    // The range makes the ship take the short way round: a heading of 10 with the ship at 350
    // gives 10 - 350 = -340, which wraps to 20. An exact half turn is -180, not 180.
    float desiredBearing = 0;  // from the ship's yaw, [-180, 180)
    float newDesiredTurn = 0;
    // Starts true because no turn has been asked for yet; false would stand for one still under
    // way.
    bool autoTurnAngularArrived = true;
};
