#pragma once

#include <memory>

#include "Platform/Scene/Component.h"

class Button;
class HudScreen;
class Image;
class PanGestureRecognizer;
class PinchGestureRecognizer;
class RepeatableButton;
class Sprite;

// A drag across the view orbits the flight camera around the player's ship and tilts it.
class PanCamera : public Component {
    COMPONENT(PanCamera, Component)

public:
    Ref<SceneObject> OrbitScaleGesturePlatformSpecificView;  // where a drag may start

protected:
    void OnEnabled() override;
    void OnDisabled() override { OrbitPanGesture.reset(); }

private:
    void PanGestureUpdated();

    std::unique_ptr<PanGestureRecognizer> OrbitPanGesture;
    float desiredCameraAngleY = 0;
};

// Two fingers spreading bring the camera closer and lower; pinching moves it away and up.
class PinchZoomCamera : public Component {
    COMPONENT(PinchZoomCamera, Component)

public:
    float ZoomSpeed = 0.1f;
    float ZoomThresholdUnits = 0.15f;
    Ref<SceneObject> PlatformSpecificView;

protected:
    void OnEnabled() override;
    void OnDisabled() override { ScaleGesture.reset(); }

private:
    void ScaleGestureUpdated();

    std::unique_ptr<PinchGestureRecognizer> ScaleGesture;
};

// Switches between following the ship's heading and looking at the target, and shows which is on.
class LockCameraButton : public Component {
    COMPONENT(LockCameraButton, Component)

public:
    Ref<Image> CameraModeImage;
    Ref<Sprite> LockCameraSprite, FixedCameraSprite, FreeCameraSprite;

    void Refresh();

protected:
    void OnStarted() override;
    void OnEnabled() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    Ref<HudScreen> hud;
    Ref<Button> button;
};

// Zooms while held; a negative change zooms in.
class ZoomCameraButton : public Component {
    COMPONENT(ZoomCameraButton, Component)

public:
    float Change = 1;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<RepeatableButton> repeatableButton;
};

// Raises or lowers the camera a little with each click.
class ElevateCameraButton : public Component {
    COMPONENT(ElevateCameraButton, Component)

public:
    float Change = 1;

protected:
    void OnCreated() override;

private:
    Ref<Button> hudButton;
};
