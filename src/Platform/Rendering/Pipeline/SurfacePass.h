#pragma once

#include "Platform/Rendering/Pipeline/Lighting.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"
#include "Platform/Rendering/Pipeline/ShaderLibrary.h"

// Draws a list in as few calls as its order allows: neighbours with the same material and mesh become instances of
// one call, and neighbouring quads with the same material one run of a buffer that is uploaded once.
class SurfacePass {
public:
    void Draw(RenderQueue& list, const Lighting& lighting);

private:
    using Batch = std::span<const RenderQueue::Item>;

    void UploadQuads(const RenderQueue& list);
    void DrawMeshes(const RenderQueue& list, Batch batch,
                    bool hidden);  // hidden: only where something stands before it
    void Prepare(const RenderQueue::Item& item, const View& view, const Lighting& lighting, bool hidden);

    ShaderLibrary shaders{"Surface"};
    VertexArray quads;
    std::vector<std::uint32_t> quadIndices;
    std::vector<RenderQueue::Instance> instances;
};
