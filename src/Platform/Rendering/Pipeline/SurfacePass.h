#pragma once

#include "Platform/Rendering/Pipeline/DrawList.h"
#include "Platform/Rendering/Pipeline/Lighting.h"
#include "Platform/Rendering/Pipeline/ShaderLibrary.h"

// Draws a list in as few calls as its order allows: neighbours with the same material and mesh become instances of
// one call, and neighbouring quads with the same material one run of a buffer that is uploaded once.
class SurfacePass {
public:
    void Draw(DrawList& list, const Lighting& lighting);

private:
    using Batch = std::span<const DrawList::Item>;

    void UploadQuads(const DrawList& list);
    void DrawMeshes(const DrawList& list, Batch batch);
    void Prepare(const DrawList::Item& item, const View& view, const Lighting& lighting);

    ShaderLibrary shaders{"Surface"};
    VertexArray quads;
    std::vector<std::uint32_t> quadIndices;
    std::vector<DrawList::Instance> instances;
};
