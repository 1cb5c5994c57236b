#include "Engine/Combat/CameraDistance.h"

#include "Engine/Application/GameController.h"
#include "Platform/Rendering/Camera.h"

float CameraDistance::To(Vector3 worldPosition) {
    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    return camera ? Distance(camera->GetObject().GetPosition(), worldPosition) : MaxFloat;
}
