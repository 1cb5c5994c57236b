/*
 * Places or turns objects by the main camera. Most of this happens in the late update;
 * OffsetLocalPositionTowardsCamera instead follows the engine's CameraMoved event and the physics
 * step. Without a main camera, objects stay as they are.
 */
#include "Engine/Cameras/CameraFollowers.h"

#include "Engine/Application/GameController.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"

DESCRIBE(FaceCamera) {}

Quaternion FaceCamera::GetRotation(Vector3 ourPosition, Vector3 cameraPosition) {
    // The vector runs from the camera to the object, so forward points away from the viewer.
    return LookRotation(Normalized(ourPosition - cameraPosition));
}

void FaceCamera::OnLateUpdate() {
    if (const auto camera = MainCamera::FindPosition())
        GetObject().SetRotation(GetRotation(GetObject().GetPosition(), *camera));
}

DESCRIBE(OffsetLocalPositionTowardsCamera) { schema.Fields(FIELD(Distance), FIELD(MinDistanceFromCamera)); }

void OffsetLocalPositionTowardsCamera::OnCreated() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        engine->CameraMoved.Subscribe(*this, &OffsetLocalPositionTowardsCamera::Reposition);
}

void OffsetLocalPositionTowardsCamera::Reposition() {
    const Ref<SceneObject> parent = GetObject().GetParent();
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    if (!parent || !camera) return;
    const Vector3 toCamera = *camera - parent->GetPosition();
    // Turned into the parent's frame because the result is set as a local position.
    const Vector3 direction = parent->InverseTransformDirection(Normalized(toCamera));
    // With the defaults of 100 and 50, a camera 300 from the parent gives an offset of 100, and
    // one at 120 gives 70. At 30 it gives -20, behind the parent, still 50 from the camera. A
    // camera exactly at the parent gives no direction, so the object stays put.
    if (direction != Vector3())
        GetObject().SetLocalPosition(direction * std::min(Distance, Length(toCamera) - MinDistanceFromCamera));
}

DESCRIBE(PositionAtCamera) {}

void PositionAtCamera::OnLateUpdate() {
    if (const auto camera = MainCamera::FindPosition()) GetObject().SetPosition(*camera);
}

DESCRIBE(ObjectAtScreenPos) { schema.Fields(FIELD(Coordinates), FIELD(ScreenPos)); }

Vector3 ObjectAtScreenPos::GetPos() const {
    // Flips y to count from the bottom: 100 pixels down a screen 1080 high becomes 980, and a
    // fraction of 0.1 becomes 0.9.
    const float height = Coordinates == CoorindateMode::Absolute ? Screen::GetSize().y : 1;
    return WithY(ScreenPos, height - ScreenPos.y);
}

void ObjectAtScreenPos::OnLateUpdate() {
    // Makes sure there is a main camera before it is dereferenced.
    if (!MainCamera::FindPosition()) return;
    const Camera& camera = *GameController::Instance()->GetMainCamera();
    GetObject().SetPosition(Coordinates == CoorindateMode::Absolute ? camera.ScreenToWorldPoint(GetPos())
                                                                    : camera.ViewportToWorldPoint(GetPos()));
}
