/*
 * Changes the scene-wide render settings for one camera at a time. PlanetCamera and
 * CameraExtendFog subscribe to the events of the camera on their own object, change the ambient
 * light or the fog just before it renders and put the old values back right after, so other
 * cameras keep theirs.
 */
#include "Engine/Cameras/BackgroundCameras.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/RenderSettings.h"
#include "Platform/Rendering/Renderer.h"

DESCRIBE(SkyboxCamera) { schema.Fields(REQUIRED(SkyOverlayRenderer)); }

void SkyboxCamera::SetSkyOverlayColor(Colour colour) { SkyOverlayRenderer->Tint = colour; }

DESCRIBE(PlanetCamera) { schema.Fields(FIELD(ForceSectorAmbientLighting)); }

void PlanetCamera::OnCreated() {
    GetComponent<Camera>()->BeforeRender.Subscribe(*this, &PlanetCamera::UseSectorLight);
    GetComponent<Camera>()->AfterRender.Subscribe(*this, &PlanetCamera::RestoreLight);
}

void PlanetCamera::UseSectorLight() {
    // Saved before the early return because RestoreLight writes it back in every case; otherwise a
    // skipped change would restore a stale colour.
    revertAmbientLightColor = RenderSettings::Current().AmbientLight;
    if (!ForceSectorAmbientLighting || !EngineKVO::LoadedAndReady()) return;
    if (const Ref<Sector> sector = EngineKVO::Instance()->GetActiveSector())
        RenderSettings::Current().AmbientLight = sector->AmbientLightColor;
}

void PlanetCamera::RestoreLight() { RenderSettings::Current().AmbientLight = revertAmbientLightColor; }

DESCRIBE(CameraExtendFog) { schema.Fields(FIELD(FogStartMultiplier), FIELD(FogEndMultiplier)); }

void CameraExtendFog::OnCreated() {
    GetComponent<Camera>()->BeforeRender.Subscribe(*this, &CameraExtendFog::ExtendFog);
    GetComponent<Camera>()->AfterRender.Subscribe(*this, &CameraExtendFog::RestoreFog);
}

void CameraExtendFog::ExtendFog() {
    RenderSettings& scene = RenderSettings::Current();
    if (!scene.Fog) return;
    // exchange stores the product and returns the old value: a start of 100 becomes 400 for this
    // camera at the default multiplier, then 100 again.
    lastFogStart = std::exchange(scene.FogStart, scene.FogStart * FogStartMultiplier);
    lastFogEnd = std::exchange(scene.FogEnd, scene.FogEnd * FogEndMultiplier);
}

void CameraExtendFog::RestoreFog() {
    RenderSettings& scene = RenderSettings::Current();
    // With fog off, ExtendFog saved nothing, so there is nothing to put back.
    if (!scene.Fog) return;
    scene.FogStart = lastFogStart;
    scene.FogEnd = lastFogEnd;
}
