/*
 * Submits models, flat quads and flares to the render queue. Models go to the queue whole, with
 * their overrides; quads and flares work out their corners here, skip what the view cannot see,
 * and call BeginShapes before adding their quad.
 */
#include "Platform/Rendering/MeshRenderer.h"

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"

DESCRIBE(MeshRenderer) { schema.Fields(FIELD(mesh), FIELD(Node), FIELD(Translucent)); }

void MeshRenderer::Submit(RenderQueue& list) const {
    if (!mesh) return;
    list.AddMesh(*mesh, GetObject().GetWorldMatrix(),
                 {.Override = material.Get(),
                  .Tint = Tint,
                  .UvTransform = GetUvTransform(),
                  .Node = Node,
                  .Translucent = Translucent,
                  .SeeThrough = SeeThrough});
}

DESCRIBE(QuadRenderer) { schema.Fields(FIELD(Size), FIELD(Offset), FIELD(FacesCamera)); }

void QuadRenderer::Submit(RenderQueue& list) const {
    if (!material || Tint.a <= 0) return;
    const Matrix4 world = GetObject().GetWorldMatrix();
    const Vector3 centre = world * Vector4(Offset, 1);
    // The matrix's first two columns are the object's x and y axes with its scale, here cut to
    // half the quad's extent.
    Vector3 right = Vector3(world[0]) * (Size.x / 2);
    Vector3 up = Vector3(world[1]) * (Size.y / 2);
    if (FacesCamera) {
        // Takes the camera's directions but keeps the lengths, and so the object's scale.
        right = list.GetView().Right * Length(right);
        up = list.GetView().Up * Length(up);
    }
    // The sum of the two half sides reaches from the centre to a corner, which bounds the quad.
    if (!list.GetView().Sees(centre, Length(right + up))) return;
    list.BeginShapes(*material, centre, SeeThrough);
    list.AddQuad(centre, right, up, Tint, GetUvTransform());
}

DESCRIBE(LensFlare) { schema.Fields(FIELD(Brightness), FIELD(ScreenSize), FIELD(Directional)); }

void LensFlare::Submit(RenderQueue& list) const {
    if (!material || Brightness <= 0) return;
    const View& view = list.GetView();
    const Vector3 centre =
        Directional ? view.Position - GetObject().GetForward() * (view.FarClip * 0.9f) : GetObject().GetPosition();
    // Area, not width, follows brightness: 4 doubles the width. Below 1 the alpha falls as well,
    // so 0.25 halves the width and quarters the alpha.
    const float halfSize = view.GetHeightAt(centre) * ScreenSize * std::sqrt(Brightness) / 2;
    if (halfSize <= 0 || !view.Sees(centre, halfSize)) return;
    list.BeginShapes(*material, centre);
    list.AddQuad(centre, view.Right * halfSize, view.Up * halfSize, Tint.WithAlpha(Tint.a * Clamp01(Brightness)));
}
