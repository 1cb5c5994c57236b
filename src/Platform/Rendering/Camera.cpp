/*
 * Builds the matrices for drawing and converts points between world, viewport and screen. The
 * conversions do not use the matrices: they turn a point into the camera's own axes and scale it
 * by GetHalfViewSize, so a change to the projection has to be made in both places. Pixel sizes and
 * the aspect come from GetPixelSize, whether the camera draws to a target or the screen.
 */
#include "Platform/Rendering/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Roster.h"

DESCRIBE(Camera) {
    schema.Fields(FIELD(Depth), FIELD(Clear), FIELD(BackgroundColour), FIELD(CullingMask), FIELD(FieldOfView),
                  FIELD(NearClip), FIELD(FarClip), FIELD(IsMain), FIELD(TargetSize));
}

Ref<Camera> Camera::GetMain() {
    // The roster holds a camera only between OnEnabled and OnDisabled, so one that is switched off
    // is not found.
    for (const Ref<Camera>& camera : Roster<Camera>()) {
        if (camera->IsMain) return camera;
    }
    return {};
}

Ref<Texture> Camera::GetTargetTexture() {
    if (!HasTarget()) return {};
    if (!targetTexture) targetTexture = Content::MakeAsset<Texture>(Bitmap(ToInt(TargetSize.x), ToInt(TargetSize.y)));
    return targetTexture;
}

Vector2 Camera::GetPixelSize() const { return HasTarget() ? TargetSize : Screen::GetSize(); }

float Camera::GetAspect() const { return GetPixelSize().x / GetPixelSize().y; }

Matrix4 Camera::GetProjection() const {
    return glm::perspectiveLH_NO(FieldOfView * DegToRad, GetAspect(), NearClip, FarClip);
}

Matrix4 Camera::GetViewProjection() const {
    // The view undoes the object's placement: the position is negated and turned by the inverse
    // rotation before it serves as the translation.
    const Quaternion intoView = Inverse(GetObject().GetRotation());
    return GetProjection() * ComposeMatrix(intoView * -GetObject().GetPosition(), intoView, Vector3(1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = GetObject().InverseTransformDirection(point - GetObject().GetPosition());
    // A point level with the camera has no place in the view, and dividing by its depth would
    // fail.
    if (seen.z == 0) return {};
    // With a 60 degree view, half the height at depth 10 is about 5.77, so a point 2.89 up gives
    // 0.5 * 0.5 + 0.5 = 0.75.
    return {Vector2(seen) / (GetHalfViewSize() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(GetPixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.f - 1.f) * GetHalfViewSize() * point.z, point.z);
    return GetObject().GetPosition() + GetObject().TransformDirection(seen);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(GetPixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Taken at depth 1, so the vector handed over is longer than 1 away from the centre.
    const Vector3 seen((point / GetPixelSize() * 2.f - 1.f) * GetHalfViewSize(), 1);
    return {GetObject().GetPosition(), GetObject().TransformDirection(seen)};
}

void Camera::OnEnabled() { Roster<Camera>().insert(this); }

void Camera::OnDisabled() { Roster<Camera>().erase(this); }

void Camera::OnDestroyed() {
    if (targetTexture) Content::Release(targetTexture);
}

Vector2 Camera::GetHalfViewSize() const { return Vector2(GetAspect(), 1) * std::tan(FieldOfView * DegToRad / 2); }
