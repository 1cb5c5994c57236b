/*
 * Swaps the model on show and turns it every frame. ChangeUnitClass destroys the old model, loads
 * the prefab for the new class, and places the camera by the class's shield ring radius. The
 * turning angle lives in shipRotation, which restarts when the component is enabled and not when
 * the class changes.
 */
#include "UI/Controls/Units/ActiveUnitPreviewerUI.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/Showing.h"

DESCRIBE(ActiveUnitPreviewerUI) {
    schema.Fields(REQUIRED(ShipPreviewCamera), FIELD(PreviewImage), REQUIRED(ShipPreviewLayerName),
                  FIELD(CamPositionOffset), FIELD(DefaultCamAngle), FIELD(DefaultShipRotation),
                  FIELD(ShipPreviewRotationSpeed), FIELD(MinUnitDist), FIELD(UnitRadiusMultiplier));
}

void ActiveUnitPreviewerUI::ChangeUnitClass(Ref<UnitClass> unitClass) {
    if (shipPreviewActiveUnit) DestroyImmediate(shipPreviewActiveUnit->GetObject());
    const Ref<ActiveUnit> prefab = unitClass ? EngineKVO::LoadActiveUnit(unitClass->GetActiveUnitClassName()) : nullptr;
    // A class whose prefab comes back null is treated like no class: the camera goes off and the
    // image loses its texture.
    ShipPreviewCamera->SetEnabled(static_cast<bool>(prefab));
    if (PreviewImage) PreviewImage->SetTexture(prefab ? ShipPreviewCamera->GetTargetTexture() : nullptr);
    if (!prefab) return;
    shipPreviewActiveUnit = Instantiate(*prefab, {}, Euler(DefaultShipRotation), GetObject());
    shipPreviewActiveUnit->GetObject().SetLayerWithChildren(Layers::Named(ShipPreviewLayerName));
    PlaceCamera(unitClass->GetShieldRingRadius());
}

void ActiveUnitPreviewerUI::PlaceCamera(float unitRadius) {
    const Quaternion rotation = Euler(DefaultCamAngle);
    // With the default settings a radius of 5 gives 18, so the minimum of 30 applies, while a
    // radius of 20 gives 72.
    const float distance = std::max(MinUnitDist, unitRadius * UnitRadiusMultiplier);
    ShipPreviewCamera->GetObject().SetRotation(rotation);
    // The camera backs off along its own turned z axis, and the offset is added afterwards,
    // unturned.
    ShipPreviewCamera->GetObject().SetPosition(rotation * Vector3(0, 0, -distance) + CamPositionOffset);
}

void ActiveUnitPreviewerUI::OnUpdate() {
    if (!shipPreviewActiveUnit) return;
    shipRotation += ShipPreviewRotationSpeed * Time::RealDelta();
    shipPreviewActiveUnit->GetObject().SetLocalEulerAngles(shipRotation);
}
