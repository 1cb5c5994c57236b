/*
 * Draws a whole frame from the cameras in the roster, lowest Depth first. Those with a target
 * texture are drawn before those for the screen, so the screen can show this frame's textures.
 * Both ways end in DrawCamera, which lays down a background, has renderers and loose meshes fill
 * the shared queue, and hands that to the surface pass with the view's lights. The queue is
 * refilled for each camera.
 */
#include "Platform/Rendering/Pipeline/FrameRenderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Roster.h"

namespace {

Ref<Skybox> GetSkyOf(const Camera& camera) {
    return camera.Clear == CameraClear::Sky ? camera.GetComponent<Skybox>() : Ref<Skybox>();
}

void ClearColourBuffer(Colour colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepthBuffer() {
    // glClear obeys the depth write mask, so writing has to be on or the old depths would stay.
    GlState::SetDepth(DepthMode::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void FrameRenderer::Draw(std::span<const LooseMesh> looseMeshes) {
    std::vector<Ref<Camera>> cameras(Roster<Camera>().begin(), Roster<Camera>().end());
    // Stable, so cameras of equal Depth keep their order in the roster.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });

    glDisable(GL_SCISSOR_TEST);
    std::vector<Ref<Camera>> screenCameras;
    for (const Ref<Camera>& camera : cameras) {
        // Has to come before a camera's target is bound, as painting the sky binds a framebuffer
        // of its own.
        if (const Ref<Skybox> skybox = GetSkyOf(*camera)) sky.Refresh(*skybox, surfaces);
        if (camera->GetTargetTexture())
            DrawToTexture(*camera, looseMeshes);
        else
            screenCameras.push_back(camera);
    }
    DrawToScreen(screenCameras, looseMeshes);

    GlState::SetDepth(DepthMode::Ignore);
    GlState::SetBackFaceCulling(false);
}

void FrameRenderer::DrawToTexture(Camera& camera, std::span<const LooseMesh> looseMeshes) {
    Texture& texture = *camera.GetTargetTexture();
    RenderTarget& target = texture.GetRenderTarget();
    target.Bind({texture.GetWidth(), texture.GetHeight(), QualitySettings::GetCurrent().Samples, true});
    // Textures have their top row first, so the picture is drawn upside down.
    GlState::SetMirrored(true);
    DrawCamera(camera, looseMeshes);
    GlState::SetMirrored(false);
    target.Resolve();
}

void FrameRenderer::DrawToScreen(std::span<const Ref<Camera>> cameras, std::span<const LooseMesh> looseMeshes) {
    const QualityLevel& quality = QualitySettings::GetCurrent();
    const bool withBloom = quality.Bloom && !cameras.empty();
    if (withBloom)
        scene.Bind({Screen::GetWidth(), Screen::GetHeight(), quality.Samples, true});
    else
        RenderTarget::BindWindow();

    // A lowest camera that clears only depth would otherwise be drawn over whatever the target
    // held before. Later cameras of that kind are meant to keep the picture beneath them.
    if (cameras.empty() || cameras.front()->Clear == CameraClear::Depth) ClearColourBuffer(Colour::Black);
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, looseMeshes);

    if (!withBloom) return;
    scene.Resolve();
    bloom.DrawToWindow(scene);
}

void FrameRenderer::DrawCamera(Camera& camera, std::span<const LooseMesh> looseMeshes) {
    // Raised before the camera's position and projection are read, so changes made by a handler
    // show in this same picture.
    camera.BeforeRender.Raise();

    Matrix4 projection = camera.GetProjection();
    if (GlState::IsMirrored()) projection[1][1] *= -1;
    const View view(camera.GetObject().GetPosition(), camera.GetObject().GetRotation(), projection, camera.FarClip);
    // A camera set to Sky but without a Skybox gets its plain background colour instead.
    if (GetSkyOf(camera))
        sky.Draw(view);
    else if (camera.Clear != CameraClear::Depth)
        ClearColourBuffer(camera.BackgroundColour);

    list.Begin(view);
    Collect(camera.CullingMask, looseMeshes);
    if (!list.GetItems().empty()) {
        // Depth starts anew for each camera, so a later one draws over the earlier ones however
        // near their things were. With nothing to draw, the clear is spared.
        ClearDepthBuffer();
        surfaces.Draw(list, Lighting::Gather(view, camera.CullingMask, QualitySettings::GetCurrent().PointLights));
    }

    camera.AfterRender.Raise();
}

void FrameRenderer::Collect(LayerMask layers, std::span<const LooseMesh> looseMeshes) {
    for (const Ref<Renderer>& renderer : Roster<Renderer>()) {
        if (layers.Contains(renderer->GetObject().GetLayer())) renderer->Submit(list);
    }
    for (const LooseMesh& loose : looseMeshes) {
        if (!loose.mesh || !loose.material || !layers.Contains(loose.Layer)) continue;
        list.AddMesh(*loose.mesh, loose.Placement, {.Override = loose.material.Get()});
    }
}
