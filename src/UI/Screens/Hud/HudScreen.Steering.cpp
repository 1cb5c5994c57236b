// Keys, clicks and tilt, turned into the ship's requested turn and throttle.

#include "UI/Screens/Hud/HudScreen.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Geometry.h"
#include "Math/Maths.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/Time.h"
#include "UI/Screens/Hud/TurnRingRenderer.h"
#include "UI/UI.h"

namespace {

// Serves both ends of an auto turn: a new heading must be further off than this to start one, and
// UpdateAutoTurn ends it within this.
constexpr float ArrivalDegrees = 0.1f;

// Empty when the unit has no active unit, so callers test the result before they steer.
Ref<ActiveUnitShip> ShipInScene(const Unit& unit) {
    return unit.GetActiveUnit() ? unit.GetActiveUnit()->GetActiveUnitShip() : Ref<ActiveUnitShip>();
}

// Measured from +z towards +x, with height ignored: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1,
// 0, 0) gives -90.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * RadToDeg; }

}  // namespace

bool HudScreen::AutoTurnEnabled() const { return GameController::Instance()->AutoTurnEnabled && !UI::IsMobileDevice(); }

bool HudScreen::CanUseThrottle() const {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    return AllowPlayerThrottle && !(playerUnit && OrdersHelper::IsPilottedByNpc(*playerUnit));
}

// Reads the bearing as last worked out, so UpdateAutoTurnDesiredBearing has to run first when the
// heading or the ship has changed.
bool HudScreen::AutoTurnBearingAboveThreshold() const { return std::abs(desiredBearing) > ArrivalDegrees; }

void HudScreen::PlayerShipControl(Unit& playerUnit) {
    // The keys come first: a held turn key ends the auto turn, so UpdateAutoTurn returns at once
    // in the same frame and does not overwrite the key's turn.
    ControlShipWithKeys(playerUnit);
    const bool tilt = GameController::Instance()->IsTiltControlEnabled();
    if (!UI::IsMobileDevice())
        UpdateAutoTurn(playerUnit);
    else if (AllowPlayerSteering && tilt)
        UpdateTurnFromAccelerometer(playerUnit);
    // Also runs while a turn key is held, so the turn then builds at TurnButtonSensitivity less
    // UnitTurnRestoreSpd. A running auto turn or tilt sets the turn itself and must not be pulled
    // back to zero.
    if ((!AutoTurnEnabled() || autoTurnAngularArrived) && !tilt) MoveDesiredTurnToZero(playerUnit);
}

void HudScreen::ControlShipWithKeys(Unit& playerUnit) {
    const float dt = Time::Delta();
    if (AllowPlayerSteering) {
        if (const Ref<ActiveUnitShip> ship = ShipInScene(playerUnit)) {
            if (Input::IsKeyHeld(Key::A) || Input::IsKeyHeld(Key::LeftArrow)) {
                ship->SetDesiredTurn(ship->GetDesiredTurn() - TurnButtonSensitivity * dt);
                ClearAutoTurnDesiredBearing();
            }
            if (Input::IsKeyHeld(Key::D) || Input::IsKeyHeld(Key::RightArrow)) {
                ship->SetDesiredTurn(ship->GetDesiredTurn() + TurnButtonSensitivity * dt);
                ClearAutoTurnDesiredBearing();
            }
        }
    }
    const Ref<UnitComponentHolder> components = playerUnit.GetComponents();
    // Steering has been handled by now, so this return holds back the throttle alone. Unlike the
    // turn, the throttle is not eased back here when its keys are let go.
    if (!AllowPlayerThrottle || !components || OrdersHelper::IsPilottedByNpc(playerUnit)) return;
    if (Input::IsKeyHeld(Key::W) || Input::IsKeyHeld(Key::UpArrow))
        components->SetEngineThrottle(components->GetEngineThrottle() + ThrottleButtonSensitivity * dt);
    if (Input::IsKeyHeld(Key::S) || Input::IsKeyHeld(Key::DownArrow))
        components->SetEngineThrottle(components->GetEngineThrottle() - ThrottleButtonSensitivity * dt);
}

void HudScreen::MoveDesiredTurnToZero(Unit& playerUnit) {
    const Ref<ActiveUnitShip> ship = ShipInScene(playerUnit);
    if (ship && ship->GetDesiredTurn() != 0)
        ship->SetDesiredTurn(MoveTowards(ship->GetDesiredTurn(), 0, UnitTurnRestoreSpd * Time::Delta()));
}

void HudScreen::UpdateTurnFromAccelerometer(Unit& playerUnit) {
    const Ref<ActiveUnitShip> ship = ShipInScene(playerUnit);
    if (!ship) return;
    const GameController& game = *GameController::Instance();
    const float d = Input::GetAcceleration().x - game.TiltControlDefaultAccelerationX;
    // The power is taken of the size and the sign put back after, since a negative base with a
    // fractional power gives NaN. With a power of 2 and a sensitivity of 3, a tilt of -0.5 gives
    // -0.75.
    const float target = d == 0 ? 0.f : Sign(d) * std::pow(std::abs(d), game.TiltPower) * game.TiltSensitivity;
    const float turn = ship->GetDesiredTurn();
    // Closes part of the gap each frame to smooth out a shaky reading: a tenth of it at 0.05
    // seconds. The clamp keeps a frame longer than half a second from overshooting the target.
    ship->SetDesiredTurn(turn + (target - turn) * Clamp01(2 * Time::Delta()));
}

// Auto turn: a click sets a heading, and the ship turns to it and stops.

void HudScreen::SetDesiredBearingAtMouse(Vector2 screenPosition) {
    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    // A ray this close to level hardly meets the plane y = 0, and the division below would blow
    // up.
    if (std::abs(ray.Direction.y) < 1e-6f) return;
    // Distance along the ray to the plane y = 0: from a height of 50 with a downward part of -0.5
    // it is 100.
    const float along = -ray.Origin.y / ray.Direction.y;
    // The plane lies behind the camera, as with a click above the horizon. The heading set before
    // stays.
    if (along < 0) return;
    SetAutoTurnDesiredAngleY(ray.Origin + ray.Direction * along);
}

void HudScreen::SetAutoTurnDesiredAngleY(Vector3 worldPosition) {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit) return;
    SetAutoTurnDesiredAngleY(YawOf(worldPosition - playerUnit->GetObject().GetPosition()));
}

void HudScreen::SetAutoTurnDesiredAngleY(float angleY) {
    DesiredAngleY = angleY;
    UpdateAutoTurnDesiredBearing();
    // The flag is only lowered here. If a turn is running and the new heading is already reached,
    // UpdateAutoTurn ends it, which also stops the ship's turn.
    if (AutoTurnBearingAboveThreshold()) autoTurnAngularArrived = false;
}

void HudScreen::UpdateAutoTurnDesiredBearing() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const float yaw = playerUnit ? playerUnit->GetObject().GetLocalEulerAngles().y : 0.f;
    // Wrapped so that the ship takes the short way round: a heading of 350 at a yaw of 10 gives
    // -20, not 340. Negative is to the left.
    desiredBearing = Maths::WrapValue(DesiredAngleY - yaw, -180.f, 180.f);
}

// Drops the heading but leaves the ship's requested turn alone, so a key that takes over carries
// on from the present turn. Taking the ship's own forward as the heading leaves no old goal
// behind.
void HudScreen::ClearAutoTurnDesiredBearing() {
    if (autoTurnAngularArrived) return;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    DesiredAngleY = playerUnit ? YawOf(playerUnit->GetObject().GetForward()) : 0.f;
    autoTurnAngularArrived = true;
}

void HudScreen::ClearDesiredTurn() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (const Ref<ActiveUnitShip> ship = playerUnit ? ShipInScene(*playerUnit) : Ref<ActiveUnitShip>())
        ship->SetDesiredTurn(0);
}

void HudScreen::UpdateAutoTurn(Unit& playerUnit) {
    if (!playerUnit.IsActiveInEngine() || autoTurnAngularArrived) return;
    const Ref<ActiveUnitShip> ship = ShipInScene(playerUnit);
    if (!ship) return;
    // The ship has turned since the last frame, so the bearing left is worked out afresh before it
    // is tested and steered by.
    UpdateAutoTurnDesiredBearing();
    const float dt = Time::Delta();
    if (std::abs(desiredBearing + ship->GetCurrentTurn() * dt) < ArrivalDegrees) {
        AutoTurnAngularArrive();
        return;
    }
    const UnitClass& unitClass = *playerUnit.GetUnitClass();
    newDesiredTurn = NpcPilot::ApplyDesiredBearing(desiredBearing, ship->GetCurrentTurn(), unitClass.TurnAcceleration,
                                                   GameSettings::Current().ActiveUnitTurnArrivalAggression);
    if (ship->GetDesiredTurn() == newDesiredTurn) return;
    // The requested turn moves towards the new one at a limited rate: at 30 a second and a frame
    // of 0.1 seconds, by 3 at most.
    ship->SetDesiredTurn(
        MoveTowards(ship->GetDesiredTurn(), newDesiredTurn, GameSettings::Current().AIActivePilotTurnChangeRate * dt));
}

void HudScreen::AutoTurnAngularArrive() {
    newDesiredTurn = 0;
    // Set before the unit is looked up, so the auto turn ends even when there is no ship left to
    // stop.
    autoTurnAngularArrived = true;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit) return;
    if (const Ref<ActiveUnitShip> ship = ShipInScene(*playerUnit)) {
        ship->SetDesiredTurn(0);
        // Clearing the request alone would leave the ship with the turn it still has, which could
        // carry it past the heading.
        ship->SetCurrentTurn(0);
    }
    SceneObject& object = playerUnit->GetObject();
    // Keeps the yaw the ship has and drops pitch and roll. It is not snapped to DesiredAngleY, so
    // a small difference may remain.
    object.SetRotation(Euler({0, YawOf(object.GetForward()), 0}));
}

// What shows of the steering

void HudScreen::RefreshTurnButtonVisibility() {
    if (!TurnButtonsRoot) return;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const bool show = UI::IsTouchInputEnabled() && !GameController::Instance()->TiltControlEnabled && playerUnit &&
                      playerUnit->IsMobile() && !OrdersHelper::IsPilottedByNpc(*playerUnit);
    // Switched only on a change, so this can be called often without setting the same state again.
    if (TurnButtonsRoot->IsActiveSelf() != show) TurnButtonsRoot->SetActive(show);
}

void HudScreen::UpdateAutoTurnSprite() {
    if (!TurnSpriteRoot) return;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // The flag is needed as well as the bearing, because ClearAutoTurnDesiredBearing leaves the
    // last bearing in place.
    const bool show = playerUnit && !autoTurnAngularArrived && std::abs(desiredBearing) > TurnSpriteThreshold;
    if (TurnSpriteRoot->IsActiveSelf() != show) TurnSpriteRoot->SetActive(show);
    if (!show) return;

    const bool right = desiredBearing > 0;
    const Ref<SceneObject> shown = right ? ShipTurnSpriteR : ShipTurnSpriteL;
    // Both sides are set each time, so the old arc goes out when the bearing changes sides, even
    // if the other sprite is missing.
    if (ShipTurnSpriteR) ShipTurnSpriteR->SetActive(right);
    if (ShipTurnSpriteL) ShipTurnSpriteL->SetActive(!right);
    if (!shown) return;
    // The arc grows with the bearing that is left, from nothing to half the ring at 180 degrees.
    if (const Ref<TurnRingRenderer> ring = shown->GetComponent<TurnRingRenderer>())
        ring->SetCutoff(1 - std::abs(desiredBearing) / 360);
    const float scale = playerUnit->GetUnitClass()->GetShieldRingRadius() * TurnSpriteShieldRingMultiplier;
    shown->SetLocalScale(Vector3(scale));
    shown->SetPosition(playerUnit->GetObject().GetPosition() + TurnSpritePositionOffset);
    // The 90 degrees about x lay the sprite flat, and the yaw turns it with the ship.
    shown->SetEulerAngles({90, playerUnit->GetObject().GetEulerAngles().y, 0});
}
