#include "Engine/Combat/CameraDistance.h"

float CameraDistance::To(Vector3 worldPosition) {
    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    return camera ? Distance(camera->GetObject().GetPosition(), worldPosition) : MaxFloat;
}
