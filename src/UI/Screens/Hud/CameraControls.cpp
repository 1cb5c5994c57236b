/*
 * Turns drags, pinches and HUD buttons into changes to the flight camera's angle, elevation and
 * distance. The gesture components build a recognizer when enabled, subscribe to its updates and
 * drop it when disabled; their handlers go through a shared lookup that yields a camera only while
 * the HUD is the current screen. The zoom and elevation buttons take the camera from the engine
 * directly. A drag also puts the HUD into free camera mode, and the lock button polls that mode,
 * so its picture follows changes made elsewhere.
 */
#include "UI/Screens/Hud/CameraControls.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/HudCameraSettings.h"
#include "Math/Scalar.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/RepeatableButton.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(PanCamera) { schema.Fields(FIELD(OrbitScaleGesturePlatformSpecificView)); }
DESCRIBE(PinchZoomCamera) { schema.Fields(FIELD(ZoomSpeed), FIELD(ZoomThresholdUnits), FIELD(PlatformSpecificView)); }
DESCRIBE(LockCameraButton) {
    schema.Fields(FIELD(CameraModeImage), FIELD(LockCameraSprite), FIELD(FixedCameraSprite), FIELD(FreeCameraSprite));
}
DESCRIBE(ZoomCameraButton) { schema.Fields(FIELD(Change)); }
DESCRIBE(ElevateCameraButton) { schema.Fields(FIELD(Change)); }

namespace {

// The flight camera while the HUD is in front, else none.
Ref<HudCamera> FlightCamera() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<HudScreen> hud = HudScreen::Instance();
    // A caller that gets a camera back may rely on HudScreen::Instance() being present, as
    // PanGestureUpdated does. The camera itself can still be empty, so callers test the result.
    if (!EngineKVO::LoadedAndReady() || !engine || !hud || !hud->IsCurrentScreen()) return {};
    return engine->hudCamera;
}

}  // namespace

// Orbiting

void PanCamera::OnEnabled() {
    OrbitPanGesture = std::make_unique<PanGestureRecognizer>();
    // The start area is set before the subscription, so the handler is attached to a recognizer
    // that is already configured.
    OrbitPanGesture->StartArea = OrbitScaleGesturePlatformSpecificView;
    OrbitPanGesture->StateUpdated.Subscribe(*this, [this](GestureRecognizer&) { PanGestureUpdated(); });
}

void PanCamera::PanGestureUpdated() {
    const Ref<HudCamera> camera = FlightCamera();
    if (!camera || !OrbitPanGesture) return;
    HudScreen& hud = *HudScreen::Instance();
    const GestureState state = OrbitPanGesture->GetState();
    if (state == GestureState::Began) {
        hud.CameraMode = HudCameraMode::Free;
        const Ref<Camera> main = GameController::Instance()->GetMainCamera();
        // Starting from the main camera's present yaw lets the drag continue from the current view
        // instead of jumping to the angle left by an earlier drag. Without a main camera it starts
        // from 0.
        desiredCameraAngleY = main ? main->GetObject().GetEulerAngles().y : 0.f;
    } else if (state == GestureState::Executing) {
        hud.CameraMode = HudCameraMode::Free;
        const HudCameraSettings& tuning = *GameSettings::Current().hudCameraSettings;
        const GameController& game = *GameController::Instance();
        // Clamped because it is the blend factor between the minimum and maximum speeds below: 0
        // gives the minimum, 1 the maximum and 0.5 the midpoint.
        const float sensitivity = Clamp01(game.CameraDragRotateSensitivity);
        const float dt = Time::RealDelta();
        const Vector2 velocity = OrbitPanGesture->GetVelocity();
        const float rotation =
            Lerp(tuning.OrbitPanGestureMinRotationSpeed, tuning.OrbitPanGestureMaxRotationSpeed, sensitivity) *
            tuning.OrbitPanGestureSpeedMultiplier * game.GetCameraDragRotateSensitivityMultiplier();
        // Velocity times the frame's duration is the distance dragged in this frame: 600 pixels
        // per second over 0.02 seconds is 12 pixels, which are then converted to units. The yaw
        // accumulates in the field rather than being read back from the camera, so each frame
        // builds on the angle last requested.
        desiredCameraAngleY += rotation * Gestures::PixelsToUnits(velocity.x * dt);
        const float elevation =
            Lerp(tuning.OrbitPanGestureMinElevationSpeed, tuning.OrbitPanGestureMaxElevationSpeed, sensitivity) *
            tuning.OrbitPanGestureSpeedMultiplier;
        // The elevation has no accumulator of its own: each step starts from the camera's current
        // value, and a positive vertical velocity lowers it.
        camera->SetCameraElevation(camera->GetCameraElevation() - elevation * Gestures::PixelsToUnits(velocity.y * dt));
        camera->SetCameraDesiredRotationY(desiredCameraAngleY);
    }
}

// Zooming

void PinchZoomCamera::OnEnabled() {
    ScaleGesture = std::make_unique<PinchGestureRecognizer>();
    ScaleGesture->ZoomSpeed = ZoomSpeed;
    ScaleGesture->ThresholdUnits = ZoomThresholdUnits;
    ScaleGesture->StartArea = PlatformSpecificView;
    ScaleGesture->StateUpdated.Subscribe(*this, [this](GestureRecognizer&) { ScaleGestureUpdated(); });
}

void PinchZoomCamera::ScaleGestureUpdated() {
    const Ref<HudCamera> camera = FlightCamera();
    if (!camera || !ScaleGesture || ScaleGesture->GetState() != GestureState::Executing) return;
    // Just the vertical component of the change in finger distance is used. One amount is
    // subtracted from both distance and elevation, so a change of 0.5 lowers each by 0.5 and a
    // negative change raises both.
    const float change = ScaleGesture->GetAxisDistanceDelta().y;
    camera->SetCamUnitDistance(camera->GetCamUnitDistance() - change);
    camera->SetCameraElevation(camera->GetCameraElevation() - change);
}

// Buttons

void LockCameraButton::OnStarted() {
    hud = GetObject().GetComponentInParent<HudScreen>();
    button = GetObject().GetComponent<Button>();
    if (button)
        button->Clicked.Subscribe(*this, [this] {
            if (hud) hud->ToggleCameraMode();
            Refresh();
        });
    // Runs even without a button, since the picture depends on the HUD and the image alone.
    Refresh();
}

void LockCameraButton::Refresh() {
    // OnEnabled can call this before OnStarted has found the HUD, in which case there is nothing
    // to show yet.
    if (!CameraModeImage || !hud) return;
    Ref<Sprite> sprite;
    // A mode whose sprite is not assigned leaves the sprite empty, and the image is then disabled
    // below rather than drawn blank.
    switch (hud->CameraMode) {
        case HudCameraMode::LockTarget: sprite = LockCameraSprite; break;
        case HudCameraMode::FixedForward: sprite = FixedCameraSprite; break;
        case HudCameraMode::Free: sprite = FreeCameraSprite; break;
    }
    // This runs in every update, so the image is touched only when the sprite or the enabled state
    // really differs.
    if (CameraModeImage->GetSprite() != sprite) CameraModeImage->SetSprite(sprite);
    if (CameraModeImage->IsEnabled() != static_cast<bool>(sprite))
        CameraModeImage->SetEnabled(static_cast<bool>(sprite));
}

void ZoomCameraButton::OnCreated() { repeatableButton = GetObject().GetComponent<RepeatableButton>(); }

void ZoomCameraButton::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!repeatableButton || !repeatableButton->IsPressed() || !engine || !engine->hudCamera) return;
    HudCamera& camera = *engine->hudCamera;
    // Scaling by the frame's duration makes Change a rate per second: with Change at 1, holding
    // the button for half a second adds about 0.5 to the distance and, below, to the elevation.
    camera.SetCamUnitDistance(camera.GetCamUnitDistance() + Change * Time::RealDelta());
    camera.SetCameraElevation(camera.GetCameraElevation() + Change * Time::RealDelta());
}

void ElevateCameraButton::OnCreated() {
    hudButton = GetObject().GetComponent<Button>();
    if (hudButton)
        hudButton->Clicked.Subscribe(*this, [this] {
            const Ref<EngineKVO> engine = EngineKVO::Instance();
            if (engine && engine->hudCamera)
                engine->hudCamera->SetCameraElevation(engine->hudCamera->GetCameraElevation() + Change * Time::Delta());
        });
}
