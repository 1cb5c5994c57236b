/*
 * Sorts a render queue, puts the indices of its quads into one buffer and walks the sorted items
 * in runs that can share a draw call. For each run, the blending, depth and shader state is set
 * from the run's first item, then the run goes out as mesh instances or as a stretch of the quad
 * buffer. Sorting has to come before the upload, since the drawing loop finds its quads only by
 * counting along in the same item order.
 */
#include "Platform/Rendering/Pipeline/SurfacePass.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"

namespace {

constexpr std::size_t IndicesPerQuad = 6;

// First matters only for meshes, where it picks the part of the mesh that the whole batch draws.
// Quads with different First can still join, because UploadQuads puts their indices side by side.
bool CanShareCall(const RenderQueue::Item& a, const RenderQueue::Item& b) {
    return a.material == b.material && a.mesh == b.mesh && a.Ghost == b.Ghost && a.SeeThrough == b.SeeThrough &&
           (!a.mesh || a.First == b.First);
}

// The string selects the shader variant, so its parts are always added in the same order. A lit,
// textured mesh with two lamps gives "LIT,POINT_LIGHTS 2,INSTANCED,TEXTURED". Other shadings get 0
// lamps, so a change in the number of lamps does not ask for new variants of them.
std::string ChooseSurfaceVariant(const RenderQueue::Item& item, const Lighting& lighting, bool hidden) {
    const Material& material = *item.material;
    std::string defines = Strings::ToUpper(EnumName(material.Shader));
    defines += ",POINT_LIGHTS " + std::to_string(material.Shader == Shading::Lit ? lighting.LampPlaces.size() : 0);
    if (item.mesh) defines += ",INSTANCED";
    if (material.MainTexture) defines += ",TEXTURED";
    if (material.EmissionMap) defines += ",EMISSION_MAP";
    if (material.Fog && lighting.Scene.Fog) defines += ",FOG";
    if (material.Blend == BlendMode::Additive) defines += ",ADDITIVE";
    if (hidden) defines += ",SEE_THROUGH";
    return defines;
}

void SetLightingUniforms(ShaderProgram& shader, const Lighting& lighting) {
    const RenderSettings& scene = lighting.Scene;
    shader.Set("uToSun", lighting.ToSun);
    shader.Set("uSunLight", lighting.SunLight);
    shader.Set("uAmbientLight", lighting.AmbientLight);
    shader.Set("uLightPlaces", lighting.LampPlaces);
    shader.Set("uLightColours", lighting.LampColours);
    shader.Set("uFogColour", scene.FogColour);
    // Holds the start and the reciprocal of the length, so the default fog from 1000 to 4000 gives
    // 1000 and 1/3000. The lower bound avoids a division by zero, or a negative length, when the
    // end is not beyond the start.
    shader.Set("uFogRange", Vector2(scene.FogStart, 1 / std::max(scene.FogEnd - scene.FogStart, 0.001f)));
}

void SetMaterialUniforms(ShaderProgram& shader, const Material& material, bool solid) {
    shader.Set("uColour", material.Tint);
    shader.Set("uEmission", material.Emission);
    // Only the fraction of the scroll is kept, so the offset stays small however long the game
    // runs. A scroll of 0.25 at time 10 is 2.5 and becomes 0.5, which looks the same on a
    // repeating texture.
    shader.Set("uUvTransform", Vector4(material.Tiling, glm::fract(material.Scroll * Time::Real())));
    shader.Set("uFinish", Vector4(std::max(material.Roughness, 0.1f), material.Metalness, material.Rim, solid ? 1 : 0));
    // Has to match the unit that the emission map is bound to below.
    shader.Set("uEmissionMap", 1);

    const TextureWrap wrap = material.Repeat ? TextureWrap::Repeat : TextureWrap::Clamp;
    if (material.EmissionMap) material.EmissionMap->Bind(1, wrap);
    if (material.MainTexture) material.MainTexture->Bind(0, wrap);
}

}  // namespace

void SurfacePass::Draw(RenderQueue& list, const Lighting& lighting) {
    list.Sort();
    UploadQuads(list);

    // Where the next batch of quads starts in quadIndices.
    std::size_t nextQuadIndex = 0;
    const std::vector<RenderQueue::Item>& items = list.GetItems();
    for (auto first = items.begin(); first != items.end();) {
        // Compares with the first item of the run, since that one supplies the state for the whole
        // batch.
        const auto end =
            std::find_if_not(first, items.end(), [&](const auto& item) { return CanShareCall(*first, item); });
        const Batch batch(first, end);
        first = end;

        // What must not be lost behind a hull is drawn first where it is hidden, then as usual where it is not.
        const bool seeThrough = batch.front().SeeThrough > 0 && batch.front().GetBlend() != BlendMode::Opaque;
        // Stays 0 for meshes, so they do not move the position in the quad buffer. Two quad items
        // with counts 2 and 3 make 30 indices.
        std::size_t indexCount = 0;
        if (!batch.front().mesh)
            for (const RenderQueue::Item& item : batch) indexCount += item.Count * IndicesPerQuad;
        for (const bool hidden : {true, false}) {
            if (hidden && !seeThrough) continue;
            Prepare(batch.front(), list.GetView(), lighting, hidden);
            if (batch.front().mesh)
                DrawMeshes(list, batch, hidden);
            else
                quads.Draw(nextQuadIndex, indexCount);
        }
        // Moves on only after both rounds, so that the hidden and the usual one draw the same
        // quads.
        nextQuadIndex += indexCount;
    }
}

// The indices are laid out in drawing order, so the corners can stay in the order they were added.
void SurfacePass::UploadQuads(const RenderQueue& list) {
    quadIndices.clear();
    for (const RenderQueue::Item& item : list.GetItems()) {
        if (item.mesh) continue;
        for (std::size_t quad = item.First; quad < item.First + item.Count; ++quad) {
            const auto corner = static_cast<std::uint32_t>(quad * 4);
            // Two triangles share the diagonal from the first to the third corner: quad 3 has
            // corners 12 to 15 and becomes 12, 13, 14 and 12, 14, 15.
            quadIndices.insert(quadIndices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
    }
    if (quadIndices.empty()) return;
    if (!quads) quads = VertexArray(Vertex::GetLayout(), sizeof(Vertex), VertexArray::Usage::Stream);
    quads.Upload(std::as_bytes(std::span(list.GetQuadCorners())), quadIndices);
}

void SurfacePass::DrawMeshes(const RenderQueue& list, Batch batch, bool hidden) {
    instances.clear();
    for (const RenderQueue::Item& item : batch) instances.push_back(list.GetInstance(item));
    const RenderQueue::Item& part = batch.front();
    const auto draw = [&] {
        part.mesh->GetVertexArray().DrawInstances(part.First, part.Count, RenderQueue::Instance::GetLayout(),
                                                  sizeof(RenderQueue::Instance), std::as_bytes(std::span(instances)));
    };

    // The first draw fills in depth alone, so the second shows just the nearest surface of a
    // translucent mesh and not its inner parts. This needs a depth test that lets equal depths
    // pass. The hidden round skips it, because it would replace the depth mode that Prepare has
    // set for that round.
    if (part.Ghost && !hidden) {
        GlState::SetDepth(DepthMode::TestAndWrite);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    draw();
}

void SurfacePass::Prepare(const RenderQueue::Item& item, const View& view, const Lighting& lighting, bool hidden) {
    const bool solid = item.GetBlend() == BlendMode::Opaque;
    GlState::SetBlend(item.GetBlend());
    // Blended surfaces test depth without writing it, so they do not cut off other blended
    // surfaces drawn after them.
    GlState::SetDepth(hidden ? DepthMode::Behind : solid ? DepthMode::TestAndWrite : DepthMode::Test);
    // Quads are never culled and can be seen from both sides.
    GlState::SetBackFaceCulling(item.mesh && !item.material->TwoSided);

    ShaderProgram& shader = shaders.Use(ChooseSurfaceVariant(item, lighting, hidden));
    // Only the hidden variant is built with SEE_THROUGH, so only then is the strength set.
    if (hidden) shader.Set("uSeeThrough", item.SeeThrough);
    shader.Set("uViewProjection", view.ViewProjection);
    shader.Set("uCameraPosition", view.Position);
    SetLightingUniforms(shader, lighting);
    SetMaterialUniforms(shader, *item.material, solid);
}
