#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class Camera;
class Image;
class UnitClass;

// A slowly turning model of a unit class, seen by a camera of its own.
class ActiveUnitPreviewerUI : public Component {
    COMPONENT(ActiveUnitPreviewerUI, Component)

public:
    Ref<Camera> ShipPreviewCamera;
    Ref<Image> PreviewImage;  // shows what the camera sees
    std::string ShipPreviewLayerName;
    Vector3 CamPositionOffset;
    Vector3 DefaultCamAngle{20, 0, 0};
    Vector3 DefaultShipRotation{0, 135, 0};
    Vector3 ShipPreviewRotationSpeed{0, 10, 0};  // degrees a real second
    float MinUnitDist = 30;
    float UnitRadiusMultiplier = 3.6f;

    void ChangeUnitClass(Ref<UnitClass> unitClass);  // none empties it
    Ref<ActiveUnit> GetShipPreviewActiveUnit() const { return shipPreviewActiveUnit; }

protected:
    void OnEnabled() override { shipRotation = DefaultShipRotation; }
    void OnUpdate() override;

private:
    void PlaceCamera(float unitRadius);

    Ref<ActiveUnit> shipPreviewActiveUnit;
    Vector3 shipRotation;
};
