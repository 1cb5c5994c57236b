#pragma once

#include "Math/Ray.h"
#include "Math/Rect.h"
#include "Platform/Scene/Component.h"

class Texture;

// What a camera clears before it draws.
enum class CameraClear {
    Sky,     // the Skybox beside the camera
    Colour,  // BackgroundColour
    Depth,   // draws over the cameras before it
};
ENUM_NAMES(CameraClear, Sky, Colour, Depth)

// A view of the scene along its object's forward axis. Cameras are stacked: each draws over those of lower Depth.
class Camera : public Component {
    COMPONENT(Camera, Component)

public:
    float Depth = 0;
    CameraClear Clear = CameraClear::Colour;
    Colour BackgroundColour = Colour::Black;
    LayerMask CullingMask = LayerMask::Everything();
    float FieldOfView = 60;  // vertical, in degrees
    float NearClip = 1;
    float FarClip = 20000;
    bool IsMain = false;
    // With a size, the camera draws into GetTargetTexture() instead of the screen, for an Image to show.
    Vector2 TargetSize;

    Event<> BeforeRender;
    Event<> AfterRender;

    static Ref<Camera> GetMain();  // none while it is switched off

    Ref<Texture> GetTargetTexture();  // none without a TargetSize
    Vector2 GetPixelSize() const;
    float GetAspect() const;
    Matrix4 GetProjection() const;
    Matrix4 GetViewProjection() const;  // from the world to clip space

    // Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left. Their z is the
    // distance in front of the camera, negative behind it.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool HasTarget() const { return TargetSize.x >= 1 && TargetSize.y >= 1; }
    Vector2 GetHalfViewSize() const;  // one unit ahead

    Ref<Texture> targetTexture;
};
