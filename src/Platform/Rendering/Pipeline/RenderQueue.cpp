/*
 * Gathers what one view has to draw as a list of items, which refer by index to shared arrays of
 * mesh instances and quad corners. Begin empties all three and sets the view that culling, depth
 * and ribbons are reckoned from, so it comes before anything is added. Quads join the newest item,
 * so BeginShapes must come before them with no mesh added in between. Sort then drops empty items
 * and puts the rest in drawing order.
 */
#include "Platform/Rendering/Pipeline/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "Platform/Rendering/QualitySettings.h"

namespace {

// Smaller than this fraction of the view's height, a model covers no pixel worth drawing.
constexpr float SmallestVisibleRadius = 0.0006f;

// Tuples compare from left to right and false comes before true, so opaque items lead. Negated
// depth puts an alpha item at 10 before one at 5, since -10 is less than -5; other blends get 0
// there and go on to be grouped by material and mesh.
auto GetDrawOrder(const RenderQueue::Item& item) {
    const BlendMode blend = item.GetBlend();
    const float farFirst = blend == BlendMode::Alpha ? -item.Depth : 0;
    return std::tuple(blend != BlendMode::Opaque, item.material->Order, blend, farFirst, item.material->GetInstanceId(),
                      item.mesh ? item.mesh->GetInstanceId() : 0, item.First, item.Depth);
}

}  // namespace

std::span<const VertexAttribute> RenderQueue::Instance::GetLayout() {
    static const VertexAttribute layout[] = {
        {4, 4, 0},
        {5, 4, sizeof(Vector4)},
        {6, 4, 2 * sizeof(Vector4)},
        {7, 4, offsetof(Instance, Tint)},
        {8, 4, offsetof(Instance, UvTransform)},
    };
    return layout;
}

void RenderQueue::Begin(const View& newView) {
    view = newView;
    items.clear();
    instances.clear();
    quadCorners.clear();
}

void RenderQueue::AddMesh(const Mesh& mesh, const Matrix4& placement, const MeshLook& look) {
    const Vector3 centre = placement[3];
    // The longest axis is used, so that an unevenly scaled mesh is never culled by too small a
    // sphere.
    const float scale =
        std::max({Length(Vector3(placement[0])), Length(Vector3(placement[1])), Length(Vector3(placement[2]))});
    const float radius = mesh.GetRadius() * scale;
    const float viewHeight = view.GetHeightAt(centre);
    if (!view.Sees(centre, radius) || radius <= viewHeight * SmallestVisibleRadius) return;
    // The smaller the mesh looks, the larger this number: at view height 10, radius 2 gives five
    // times DispensableDetail, and radius 1 ten times. The test above has already turned away a
    // radius of zero.
    const Mesh& shown = mesh.GetSimplified(viewHeight * QualitySettings::GetCurrent().DispensableDetail / radius);

    const Matrix4 rows = glm::transpose(placement);
    // One instance serves all the parts added below. The fourth row is left out, as it is 0, 0, 0,
    // 1 for any ordinary placement.
    instances.push_back({{rows[0], rows[1], rows[2]}, look.Tint, look.UvTransform});
    for (const MeshData::Part& part : shown.GetData().Parts) {
        const Material* material = look.Override ? look.Override : part.material.get();
        if (!material || (!look.Node.empty() && look.Node != part.Node)) continue;
        const bool ghost = look.Translucent && material->Blend == BlendMode::Opaque;
        items.push_back({material, &shown, part.FirstIndex, part.IndexCount, instances.size() - 1,
                         view.GetDepthOf(centre), ghost, look.SeeThrough});
    }
}

void RenderQueue::AddRibbon(const Material& material, std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    BeginShapes(material, points.front().Position);
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
        const Vector3 side = Normalized(Cross(along, point.Position - view.Position)) * (point.Width / 2);
        const Pixel paint = Pixel::From(point.Paint);
        const Vertex left{point.Position - side, {}, {point.U, 0}, paint};
        const Vertex right{point.Position + side, {}, {point.U, 1}, paint};
        if (i > 0) AddCorners(lastLeft, left, right, lastRight);
        lastLeft = left;
        lastRight = right;
    }
}

// The count starts at zero and grows with each quad. Four corners make a quad, so with 12 corners
// stored the run starts at quad 3.
void RenderQueue::BeginShapes(const Material& material, Vector3 place, float seeThrough) {
    items.push_back({&material, nullptr, quadCorners.size() / 4, 0, 0, view.GetDepthOf(place), false, seeThrough});
}

// The texture's v grows downwards, from the +halfHeight edge. A uv of (0.5, 0.5, 0.5, 0) shows u
// from 0.5 to 1 and v from 0 to 0.5.
void RenderQueue::AddQuad(Vector3 centre, Vector3 halfWidth, Vector3 halfHeight, Colour colour, Vector4 uv) {
    const Pixel paint = Pixel::From(colour);
    AddCorners({centre - halfWidth + halfHeight, {}, {uv.z, uv.w}, paint},
               {centre + halfWidth + halfHeight, {}, {uv.z + uv.x, uv.w}, paint},
               {centre + halfWidth - halfHeight, {}, {uv.z + uv.x, uv.w + uv.y}, paint},
               {centre - halfWidth - halfHeight, {}, {uv.z, uv.w + uv.y}, paint});
}

void RenderQueue::Sort() {
    // A NaN depth compares as neither less nor greater, which would break the ordering that the
    // sort relies on.
    std::erase_if(items, [](const Item& item) { return item.Count == 0 || std::isnan(item.Depth); });
    std::ranges::sort(items, {}, GetDrawOrder);
}

void RenderQueue::AddCorners(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    quadCorners.insert(quadCorners.end(), {a, b, c, d});
    ++items.back().Count;
}
