/*
 * Paints the renderers on a skybox's painted layers into the six faces of a cube map, then draws
 * that map behind a view together with the stars. Refresh records what the painting depends on and
 * calls Paint only when this differs from the last record. Draw makes its cube mesh on first use,
 * but relies on an earlier Refresh for the map.
 */
#include "Platform/Rendering/Pipeline/SkyPass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/Roster.h"

namespace {

constexpr int CubeFaces = 6;
constexpr float SkyPaintingNear = 0.1f;
constexpr float SkyPaintingFar = 100000;

// The view through each face, in the order of the cube map's faces.
Quaternion GetCubeFaceRotation(int face) {
    static const Vector3 angles[CubeFaces] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    return Euler(angles[face]);
}

}  // namespace

void SkyPass::Refresh(const Skybox& skybox, SurfacePass& surfaces) {
    Subject subject = Survey(skybox);
    // The empty panorama forces the first painting, even if the subject equals a default one.
    if (panorama && subject == painted) return;
    // Stored first, because Paint takes its size, colour and strokes from here.
    painted = std::move(subject);
    Paint(surfaces);
}

void SkyPass::Draw(const View& view) {
    if (!cube) MakeCube();
    GlState::SetBlend(BlendMode::Opaque);
    GlState::SetDepth(DepthMode::Ignore);
    GlState::SetBackFaceCulling(false);

    ShaderProgram& shader = shaders.Use();
    shader.Set("uViewProjection", view.ViewProjection);
    shader.Set("uStars", 1);
    // Stays at zero when no field has a picture, which leaves the sky without stars. With several
    // such fields, the last one in the roster wins.
    shader.Set("uStarIntensity", 0.f);
    for (const Ref<StarField>& field : Roster<StarField>()) {
        const StarField::Look& look = field->GetShown();
        if (!look.Stars) continue;
        look.Stars->Bind(1, TextureWrap::Repeat);
        shader.Set("uStarIntensity", look.Intensity);
        shader.Set("uStarTiling", field->Tiling);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, panorama.GetName());
    cube.Draw(0, CubeFaces * 6);
}

SkyPass::Subject SkyPass::Survey(const Skybox& skybox) {
    Subject subject{QualitySettings::GetCurrent().SkySize, skybox.BaseColour, {}};
    for (const Ref<Renderer>& renderer : Roster<Renderer>()) {
        const SceneObject& object = renderer->GetObject();
        if (!skybox.PaintedLayers.Contains(object.GetLayer())) continue;
        // Rotation is recorded but position is not, so merely moving an object does not bring on a
        // repaint.
        subject.Strokes.push_back({renderer, renderer->material, object.GetRotation(), renderer->Tint});
    }
    return subject;
}

void SkyPass::Paint(SurfacePass& surfaces) {
    // A new texture each time, since storage made by glTexStorage2D can't be resized when the sky
    // size changes.
    panorama = GlObject(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, panorama.GetName());
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, 1, GL_RGBA8, painted.Size, painted.Size);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Unbound before its faces become the drawing target, so that no shader reads the texture
    // being written.
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);

    const GlObject canvas(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.GetName());
    glViewport(0, 0, painted.Size, painted.Size);
    // Alpha collects how much dust hides the stars.
    glClearColor(painted.BaseColour.r, painted.BaseColour.g, painted.BaseColour.b, 0);

    // A quarter turn at aspect 1 makes the six faces meet exactly, without gaps or overlap.
    Matrix4 projection = glm::perspectiveLH_NO(Pi / 2, 1.f, SkyPaintingNear, SkyPaintingFar);
    projection[1][1] *= -1;  // a face is stored with its top row first
    Lighting unlit;
    RenderQueue list;
    for (int face = 0; face < CubeFaces; ++face) {
        // The face constants are consecutive, so adding the index picks the face. Only colour is
        // attached; with no depth buffer, what covers what depends on the queue's order alone.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face,
                               panorama.GetName(), 0);
        glClear(GL_COLOR_BUFFER_BIT);
        list.Begin(View({}, GetCubeFaceRotation(face), projection, SkyPaintingFar));
        // Renderers are submitted directly, whatever a camera's culling mask says, and seen from
        // the origin.
        for (const Subject::Stroke& stroke : painted.Strokes) stroke.Source->Submit(list);
        surfaces.Draw(list, unlit);
    }
}

void SkyPass::MakeCube() {
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> indices;
    for (int face = 0; face < CubeFaces; ++face) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        // Each face starts elsewhere in the star picture, so that no two look alike.
        const Vector2 shift = Vector2(0.37f, 0.21f) * static_cast<float>(face);
        for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            // Maps 0 to 1 onto -1 to 1, so uv (0, 0) becomes the corner (-1, -1, 1) before it is
            // turned to its face.
            corners.push_back({GetCubeFaceRotation(face) * Vector3(uv * 2.f - 1.f, 1), {}, uv + shift});
        }
        // Two triangles share the diagonal: the second face, whose corners start at 4, gets 4, 5,
        // 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    cube = VertexArray(Vertex::GetLayout(), sizeof(Vertex), VertexArray::Usage::Static);
    cube.Upload(std::as_bytes(std::span(corners)), indices);
}
