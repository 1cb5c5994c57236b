/*
 * Fits a cloud's outside picture to the size of its unit when it is created, and turns the picture
 * to the camera late in each frame.
 */
#include "Engine/GasClouds/ActiveUnitGasCloud.h"

#include "Engine/ActiveUnits/Effects/ActiveUnitFadeOutMeshController.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/GasClouds/ActiveGasCloud.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/GasCloudSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"

namespace {
constexpr float BilboardRadiusShare = 0.95f;
constexpr int BilboardSeedOffset = 1000;
}  // namespace

DESCRIBE(ActiveUnitGasCloud) { schema.Fields(REQUIRED(ActiveGasCloudPrefab), FIELD(Bilboard)); }

void ActiveUnitGasCloud::OnCreated() {
    unit = GetComponentInParent<Unit>();
    if (!unit) return;
    // The fade spans the same margin by which the camera must clear the edge: for a radius of 400,
    // from 400 to 450.
    if (const auto fader = GetComponentInChildren<ActiveUnitFadeOutMeshController>()) {
        fader->LowerDistance = unit->Radius;
        fader->UpperDistance = unit->Radius + EdgeMargin;
    }
    for (const auto& offset : GetComponentsInChildren<OffsetLocalPositionTowardsCamera>()) {
        // A radius of 400 puts the picture 380 from the centre, just inside the edge.
        offset->Distance = unit->Radius * BilboardRadiusShare;
    }
    if (Bilboard) ShapeBilboard();
}

void ActiveUnitGasCloud::ShapeBilboard() {
    const GasCloudSettings& settings = *GameSettings::Current().gasCloudSettings;
    // The roll comes from the unit's seed, so a cloud keeps the same picture each time it is
    // created.
    Bilboard->SetLocalEulerAngles({0, 0, RandomGenerator::Offset(unit->Seed, BilboardSeedOffset).NextFloat(0, 360)});
    Bilboard->SetLocalScale(
        Vector3(unit->Radius / settings.BilboardMaxScaleReferenceRadius * settings.BilboardMaxScale));
}

DESCRIBE(GasCloudBilboardController) {}

void GasCloudBilboardController::OnLateUpdate() {
    const Ref<SceneObject> cloud = GetObject().GetParent();
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    // The direction is taken from the cloud's centre, not from the picture's own place.
    if (cloud && camera) GetObject().SetRotation(FaceCamera::GetRotation(cloud->GetPosition(), *camera));
}
