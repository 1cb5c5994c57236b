#pragma once

#include <optional>

#include "UI/EngineScreen.h"

class ActiveUnit;
class Label;
class PlacementValidator;
class Renderer;
class RepeatableButton;
class Unit;
class UnitClass;

// Moves and turns the preview of a station with held buttons or keys, in real time so that it works while paused.
// Moves follow the camera's heading.
class PlacementUnitTransformer : public Component {
    COMPONENT(PlacementUnitTransformer, Component)

public:
    float RotateRate = 1;        // degrees per real second
    float TranslationRate = 10;  // units per real second
    Ref<SceneObject> Target;
    Ref<RepeatableButton> RotateLeftButton, RotateRightButton, TranslateUpButton, TranslateDownButton,
        TranslateLeftButton, TranslateRightButton;

    void Rotate(float turn);  // about the target's own up axis, for one frame

protected:
    void OnUpdate() override;
};

// Places a new station of a chosen class in the player's sector: a pulsing preview in front of the ship, seen from
// above, over a ring that shows whether the spot is allowed. Build-and-exit leaves; build-and-continue stays for
// another.
class BuildModePlacementScreen : public EngineScreen {
    COMPONENT(BuildModePlacementScreen, EngineScreen)

public:
    Ref<UnitClass> unitClass;  // set by the opener
    Ref<Label> CreditsLabel;
    Ref<::PlacementValidator> PlacementValidator;
    Ref<::PlacementUnitTransformer> PlacementUnitTransformer;
    Ref<Button> BuildAndExitButton, BuildAndContinueButton;
    Event<bool> OnBuilt;                          // whether the player chose to leave
    Event<const UnitClass&, bool&> RequestBuild;  // a subscriber clears the flag to refuse

    float CamAngleY = 0;   // degrees about the vertical
    float CamAngleX = 45;  // degrees above the preview
    float DefaultDistanceFromNewStation = 20;
    float CameraDistanceRadiusMultiplier = 1.2f;
    float InitialPlacementOffsetFromLocalUnit = 100;
    float NewStationFadeRateMultiplier = 2;  // radians per real second
    float NewStationMinAlpha = 0.3f, NewStationMaxAlpha = 0.8f;
    Ref<Renderer> PlacementRadiusRenderer;  // a flat ring under the preview
    Colour PlacementRadiusRendererValidColor{0, 1, 0, 1};
    Colour PlacementRadiusRendererInvalidColor{1, 0, 0, 1};
    float PlacementRadiusRendererRadiusMultiplier = 1;
    Ref<SceneObject> RingPrefab;  // made under the anchor when the screen has no ring of its own
    float PreviewSeeThrough = 1;  // the share of the preview's strength at which it shows through a hull

    Ref<SceneObject> GetTargetTransform() const { return targetTransform; }
    Ref<ActiveUnit> GetPreview() const { return activeUnitPreview; }
    Ref<Unit> BuildNewStation(bool preferExit);
    bool TryBuildNewStation(bool preferExit);

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    bool onNavigatingBack() override;

private:
    void DestroyPreview();
    void UpdatePlacementWidget();
    void RefreshCredits();
    float GetClassRadius() const;
    Vector3 GetCameraOffset(Vector3 centre) const;  // from the preview's centre

    Ref<SceneObject> targetTransform;  // the anchor in the world that the preview hangs from
    Ref<ActiveUnit> activeUnitPreview;
    Vector3 cameraInitialDirectionFromNewStation;
    float distanceFromNewStation = 0;
    // The last view worked out, kept while the spot stays put.
    struct CameraView {
        Vector3 Spot;
        float Distance, RingRadius, Yaw;
        Vector3 Offset;
    };
    mutable std::optional<CameraView> cameraView;
    float time = 0;
    int oldCredits = -1;
};
