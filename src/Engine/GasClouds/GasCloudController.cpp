/*
 * Finds the cloud that holds the camera each frame, swaps the inside effect when the look changes,
 * and moves fog, sky tint and light towards the result. currentActiveUnitGasCloud is the cloud the
 * camera is in and activeGasCloud the effect on show; the first can change while the second stays,
 * when two clouds share a look. A jump of the camera goes through UpdateImmediate, which skips the
 * blending. Init has to come before either path, as both read the engine it stores.
 */
#include "Engine/GasClouds/GasCloudController.h"

#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cameras/BackgroundCameras.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/Behaviours/SceneClock.h"
#include "Engine/GasClouds/ActiveGasCloud.h"
#include "Engine/GasClouds/ActiveUnitGasCloud.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/RenderSettings.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/RigObjectHelper.h"

namespace {

constexpr double GameSecondsInADay = 86400;

// Looks are compared by reference, and no cloud gives an empty one, so open space counts as a look
// of its own.
Ref<GasCloudData> GetLookOf(Ref<ActiveUnitGasCloud> cloud) {
    return cloud ? cloud->ActiveGasCloudPrefab->gasCloudData : Ref<GasCloudData>();
}

}  // namespace

DESCRIBE(GasCloudController) {
    schema.Fields(FIELD(DefaultFogOn), FIELD(DefaultFogStart), FIELD(DefaultFogEnd), FIELD(HasDefaultFogColor),
                  FIELD(DefaultFogColor), FIELD(TintBlendRate), FIELD(FogBlendRate), FIELD(UseRealTime));
}

void GasCloudController::Init() {
    engine = EngineKVO::Instance();
    engine->CameraMoved.Subscribe(*this, &GasCloudController::UpdateImmediate);
}

void GasCloudController::UpdateImmediate() {
    SetNewGasCloudImmediate(GetCameraGasCloud());
    // A fraction of 1 puts the light on its target in one step.
    MoveLightTowardsDesired(1);
}

void GasCloudController::ClearGasCloud() {
    currentActiveUnitGasCloud = {};
    DestroyInsideEffect();
    ApplyBlend();
    SkyOverlayColor.reset();
}

void GasCloudController::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !engine->activeSectorData) return;
    const Vector3 camera = MainCamera::FindPosition().value_or(Vector3());
    ActiveSectorData& backdrop = *engine->activeSectorData;
    if (backdrop.SpaceFog) backdrop.SpaceFog->SetPosition(camera);

    SetNewGasCloud(GetCameraGasCloud());
    if (activeGasCloud) {
        SetDesiredLook(*activeGasCloud->gasCloudData);
        backdrop.StopParticleSystems();
        activeGasCloud->PositionParticleSystems(camera);
    }
    // On the way out nothing sets a new desired look, so the last cloud's fog and tint stay as the
    // values to fade from.
    MoveToBlend(currentActiveUnitGasCloud ? 1 : 0);
    MoveLightTowardsDesired(GetDeltaTime());
    TurnSun();
}

// Picks the cloud whose centre is nearest among those that reach the camera. The current cloud
// reaches further by EdgeMargin, so a camera hovering at the edge does not flip in and out: with a
// radius of 400 it enters below 400 and leaves at 450, and at 420 it stays in only if it was in
// already.
Ref<ActiveUnitGasCloud> GasCloudController::GetCameraGasCloud() const {
    const std::optional<Vector3> camera = MainCamera::FindPosition();
    if (!camera || !engine->GetActiveSector() || !engine->activeSectorData) return {};
    const Ref<Unit> current = currentActiveUnitGasCloud ? currentActiveUnitGasCloud->GetUnit() : Ref<Unit>();

    Ref<Unit> nearest;
    float nearestDistance = MaxFloat;
    for (const Ref<Unit>& cloud : engine->GetActiveSector()->GetUnitsByType(UnitType::GasCloud)) {
        const float distance = Distance(*camera, cloud->GetObject().GetPosition());
        const float reach = cloud->Radius + (cloud == current ? ActiveUnitGasCloud::EdgeMargin : 0);
        if (distance >= reach || distance >= nearestDistance) continue;
        nearest = cloud;
        nearestDistance = distance;
    }
    if (!nearest) return {};
    if (nearest->GetActiveUnit()) return nearest->GetActiveUnit()->GetComponent<ActiveUnitGasCloud>();
    Log::Error("Expecting gas cloud to have an active unit");
    return {};
}

// The cloud is recorded even when the answer is false, so the exit margin moves on to the new
// cloud while the old effect carries on.
bool GasCloudController::ChangeCurrentGasCloud(Ref<ActiveUnitGasCloud> cloud) {
    currentActiveUnitGasCloud = cloud;
    return GetLookOf(cloud) != GetInsideLook();
}

void GasCloudController::SetNewGasCloud(Ref<ActiveUnitGasCloud> cloud) {
    // Between clouds of one look the effect is kept, and the blend does not start again.
    if (cloud == currentActiveUnitGasCloud || !ChangeCurrentGasCloud(cloud)) return;
    // The old effect is let go here and destroys itself later; from now on its wisps no longer
    // follow the camera.
    if (activeGasCloud) std::exchange(activeGasCloud, {})->StartPhaseOut();
    if (!cloud) return engine->activeSectorData->PlayParticleSystems(false);

    engine->activeSectorData->StopParticleSystems();
    CreateInsideEffect(*cloud);
    activeGasCloud->PhaseIn();
}

void GasCloudController::SetNewGasCloudImmediate(Ref<ActiveUnitGasCloud> cloud) {
    if (ChangeCurrentGasCloud(cloud)) {
        DestroyInsideEffect();
        if (cloud) {
            // A cloud implies activeSectorData, since GetCameraGasCloud finds none without it.
            engine->activeSectorData->ClearParticleSystems();
            CreateInsideEffect(*cloud);
        }
    }
    // Also reached when the look has not changed: it finishes a blend that was under way and puts
    // the wisps around the camera's new place.
    if (activeGasCloud) return activeGasCloud->PhaseInCompletely();
    SetBlend(0);
    if (engine->GetActiveSector() && engine->activeSectorData) engine->activeSectorData->PlayParticleSystems(true);
}

void GasCloudController::CreateInsideEffect(ActiveUnitGasCloud& cloud) {
    activeGasCloud = RigObjectHelper::InstantiateAndGetComponent(*cloud.ActiveGasCloudPrefab, cloud.GetObject());
    activeGasCloud->activeUnitGasCloud = cloud;
    activeGasCloud->gasCloudData = GetLookOf(cloud);  // the template's own, by which like clouds are recognised
}

void GasCloudController::DestroyInsideEffect() {
    if (activeGasCloud) Destroy(activeGasCloud->GetObject());
    activeGasCloud = {};
}

Ref<GasCloudData> GasCloudController::GetInsideLook() const {
    return activeGasCloud ? activeGasCloud->gasCloudData : Ref<GasCloudData>();
}

void GasCloudController::SetDesiredLook(const GasCloudData& data) {
    SkyOverlayColor = data.SkyTintColor;
    FogDesiredOn = data.FogOn;
    FogDesiredStart = data.FogStartDistance;
    FogDesiredEnd = data.FogEndDistance;
    FogDesiredColor = data.FogColor;
}

void GasCloudController::SetBlend(float blend) {
    currentTintBlend = currentFogBlend = blend;
    ApplyBlend();
}

void GasCloudController::MoveToBlend(float desired) {
    // The rate is the share of the whole blend covered in a second, so 0.5 takes two seconds from
    // 0 to 1. Tint and fog move separately and can arrive at different times.
    currentTintBlend = MoveTowards(currentTintBlend, desired, GetDeltaTime() * TintBlendRate);
    currentFogBlend = MoveTowards(currentFogBlend, desired, GetDeltaTime() * FogBlendRate);
    ApplyBlend();
}

void GasCloudController::ApplyBlend() {
    if (const Ref<Camera> skyCamera = GameController::Instance()->SkyboxCamera) {
        SkyboxCamera& sky = *skyCamera->GetComponent<SkyboxCamera>();
        const Colour veil = SkyOverlayColor.value_or(Colour::Clear);
        // The blend scales the tint's own alpha: an alpha of 0.8 at half blend gives 0.4.
        sky.SetSkyOverlayColor(veil.WithAlpha(veil.a * Clamp01(currentTintBlend)));
        sky.SkyOverlayRenderer->SetEnabled(SkyOverlayColor && currentTintBlend > 0);
    }
    ApplyFogBlend();
}

void GasCloudController::ApplyFogBlend() {
    RenderSettings& scene = RenderSettings::Current();
    // Only the distances glide. With a default start of 1000 and a cloud's 50, half blend gives
    // 525.
    scene.FogStart = Lerp(DefaultFogStart, FogDesiredStart, currentFogBlend);
    scene.FogEnd = Lerp(DefaultFogEnd, FogDesiredEnd, currentFogBlend);
    // On or off and colour have no halfway, so they switch to the cloud's as soon as the blend
    // leaves 0, and on the way out the switch waits until it is back at 0.
    scene.Fog = currentFogBlend > 0 ? FogDesiredOn : DefaultFogOn;
    if (currentFogBlend > 0) scene.FogColour = FogDesiredColor;
}

void GasCloudController::MoveLightTowardsDesired(float fraction) {
    Colour& ambient = RenderSettings::Current().AmbientLight;
    // Each step covers a fraction of the gap that remains, so the light slows as it nears its
    // target, unlike the even pace of the blends. Without a target it lerps to itself and stays
    // put.
    ambient = Lerp(ambient, GetDesiredAmbientLight().value_or(ambient), fraction);
    if (!engine->DirectionalLight) return;
    Colour& sunlight = engine->DirectionalLight->Colour;
    sunlight = Lerp(sunlight, GetDesiredDirectionLightColor().value_or(sunlight), fraction);
}

void GasCloudController::TurnSun() {
    if (!engine->DirectionalLight || !engine->GetActiveSector()) return;
    const double timeOfDay =
        std::fmod(engine->GetDateTimeUtils().GetGameWorldElapsedSeconds(), GameSecondsInADay) / GameSecondsInADay;
    // The sector's LightDirectionFudge is a share of a full turn, like the time of day. At 129600
    // elapsed seconds the day is at 0.5, and with a fudge of 0.25 the yaw is 270 degrees.
    const float yaw = static_cast<float>(engine->GetActiveSector()->LightDirectionFudge + timeOfDay) * 360;
    SceneObject& sun = engine->DirectionalLight->GetObject();
    // Kept from the first reading: read back each frame, rounding would make the pitch creep.
    if (!sunPitch) sunPitch = sun.GetLocalEulerAngles().x;
    sun.SetLocalEulerAngles({*sunPitch, yaw, 0});
}

// The effect on show decides, then the active sector; with neither there is no target. The switch
// is immediate, and the smoothing is left to MoveLightTowardsDesired.
std::optional<Colour> GasCloudController::GetDesiredAmbientLight() const {
    if (activeGasCloud) return GetInsideLook()->AmbientLightColor;
    if (const Ref<Sector> sector = engine->GetActiveSector()) return sector->AmbientLightColor;
    return std::nullopt;
}

std::optional<Colour> GasCloudController::GetDesiredDirectionLightColor() const {
    if (activeGasCloud) return GetInsideLook()->DirectionLightColor;
    if (const Ref<Sector> sector = engine->GetActiveSector()) return sector->DirectionLightColor;
    return std::nullopt;
}

// This and the three fog getters below give the target, not the blended values in RenderSettings.
bool GasCloudController::GetDesiredFogOn() const { return activeGasCloud ? GetInsideLook()->FogOn : DefaultFogOn; }

float GasCloudController::GetDesiredFogStart() const {
    return activeGasCloud ? GetInsideLook()->FogStartDistance : DefaultFogStart;
}

float GasCloudController::GetDesiredFogEnd() const {
    return activeGasCloud ? GetInsideLook()->FogEndDistance : DefaultFogEnd;
}

std::optional<Colour> GasCloudController::GetDesiredFogColor() const {
    if (activeGasCloud) return GetInsideLook()->FogColor;
    return HasDefaultFogColor ? std::optional(DefaultFogColor) : std::nullopt;
}

// Blends and light both take their step from here, so UseRealTime governs them together. The sun
// does not: it follows the game world's time.
float GasCloudController::GetDeltaTime() const { return SceneClock::Delta(UseRealTime); }
