/*
 * Collects the meshes that are drawn for one frame only and hands them to a frame renderer, which
 * is created at the first DrawScene and kept until Shutdown.
 */
#include "Platform/Rendering/Rendering.h"

#include <memory>

#include "Platform/Rendering/Pipeline/FrameRenderer.h"
#include "Platform/Rendering/RenderSettings.h"

namespace {

struct RenderingState {
    std::unique_ptr<FrameRenderer> Frames;
    std::vector<LooseMesh> LooseMeshes;
    int LooseMeshFrame = -1;

    std::vector<LooseMesh>& GetLooseMeshes() {
        // The first access in a new frame drops the meshes of an earlier one; later accesses in
        // that frame find the numbers equal and keep the list.
        if (std::exchange(LooseMeshFrame, Time::Frame()) != Time::Frame()) LooseMeshes.clear();
        return LooseMeshes;
    }
} renderingState;

}  // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void Rendering::DrawMeshOnce(const Mesh& mesh, const Matrix4& placement, const Material& material, int layer) {
    renderingState.GetLooseMeshes().push_back({mesh, material, placement, layer});
}

void Rendering::DrawScene() {
    if (!renderingState.Frames) renderingState.Frames = std::make_unique<FrameRenderer>();
    GlState::ResetDrawCalls();
    renderingState.Frames->Draw(renderingState.GetLooseMeshes());
}

int Rendering::GetDrawCalls() { return GlState::GetDrawCalls(); }

void Rendering::Shutdown() {
    // Destroys the frame renderer too; a later DrawScene would create another.
    renderingState = {};
    RenderSettings::Current() = {};
}
