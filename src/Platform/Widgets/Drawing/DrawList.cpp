/*
 * Gathers convex polygons in screen pixels and draws them with few texture changes. AddPolygon
 * stores the corners, has FindBatch pick a batch with the same texture that is drawn no earlier
 * than what lies under the polygon, and adds the triangles there. Flush uploads everything at
 * once, draws the batches in order and empties the list for the next round.
 */
#include "Platform/Widgets/Drawing/DrawList.h"

#include "Platform/Rendering/Gl/GlState.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Widgets/Drawing/GlyphAtlas.h"

namespace {

constexpr std::string_view WidgetShader = R"(
varying vec2 uv;
varying vec4 tint;
#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform mat4 toClipSpace;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = toClipSpace * vec4(position, 0.0, 1.0);
}
#else
uniform sampler2D picture;
out vec4 result;
void main() {
    vec4 colour = texture(picture, uv) * tint;
    result = vec4(colour.rgb * colour.a, colour.a);
}
#endif
)";

constexpr int OverlapGridSize = 256;
constexpr float OverlapCellSize = 8;

// The grid repeats, so it serves any screen; that can only make polygons seem to overlap when they do not.
template <class Visit>
void ForEachCellUnder(const Rect& bounds, Visit visit) {
    // The clamp keeps huge positions within the range of int, and the limits below stop at 256
    // cells a side, so no cell is visited twice. The masks wrap around: cell 256, at x = 2048,
    // shares its slot with cell 0, and cell -1 with cell 255.
    const auto cellOf = [](float position) { return FloorToInt(Clamp(position / OverlapCellSize, -1e6f, 1e6f)); };
    const int left = cellOf(bounds.x), right = std::min(cellOf(bounds.GetMax().x), left + OverlapGridSize - 1);
    const int bottom = cellOf(bounds.y), top = std::min(cellOf(bounds.GetMax().y), bottom + OverlapGridSize - 1);
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x)
            visit((y & (OverlapGridSize - 1)) * OverlapGridSize + (x & (OverlapGridSize - 1)));
}

}  // namespace

void DrawList::AddPolygon(Ref<Texture> texture, std::span<const PaintVertex> corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vector2 min = corners.front().Position, max = min;
    for (const PaintVertex& corner : corners) {
        min = glm::min(min, corner.Position);
        max = glm::max(max, corner.Position);
        vertices.push_back({corner.Position, corner.Uv, Pixel::From(corner.Tint)});
    }
    std::vector<std::uint32_t>& indices = FindBatch(texture, Rect::FromCorners(min, max)).Indices;
    // A fan around the first corner, hence the need for convex input: four corners from vertex 10
    // on give (10, 11, 12) and (10, 12, 13).
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

DrawList::Batch& DrawList::FindBatch(Ref<Texture> texture, const Rect& bounds) {
    // After a flush the grid still holds old indices. Zero stands for an untouched cell as well as
    // for batch 0, since both let the search start at the front.
    if (batches.empty()) topBatches.assign(OverlapGridSize * OverlapGridSize, 0);
    std::uint16_t index = 0;
    // Say text is batch 0 and a picture over it batch 1. More text on that picture starts at 1,
    // finds another texture and opens batch 2, while text elsewhere still joins batch 0.
    ForEachCellUnder(bounds, [&](int cell) { index = std::max(index, topBatches[cell]); });
    while (index < batches.size() && batches[index].Source != texture) ++index;
    if (index == batches.size()) batches.push_back({texture, {}});
    ForEachCellUnder(bounds, [&](int cell) { topBatches[cell] = index; });
    return batches[index];
}

void DrawList::CreateDeviceObjects() {
    constexpr VertexAttribute Layout[] = {{0, 2, offsetof(Vertex, Position)},
                                          {1, 2, offsetof(Vertex, Uv)},
                                          {2, 4, offsetof(Vertex, Tint), VertexAttribute::Type::NormalisedByte}};
    program = ShaderProgram("Widgets", WidgetShader);
    geometry = VertexArray(Layout, sizeof(Vertex), VertexArray::Usage::Stream);
}

void DrawList::Flush(const Matrix4& toClipSpace, GlyphAtlas& atlas) {
    if (batches.empty()) return;
    if (!program) CreateDeviceObjects();
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches) indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());
    geometry.Upload(std::as_bytes(std::span(vertices)), indices);

    GlState::SetBlend(BlendMode::Alpha);
    // Without a depth test, the order of the batches alone decides what ends up on top.
    GlState::SetDepth(DepthMode::Ignore);
    GlState::SetBackFaceCulling(false);
    program.Use();
    program.Set("toClipSpace", toClipSpace);
    std::size_t firstIndex = 0;
    for (const Batch& batch : batches) {
        // Binding the atlas also uploads its new glyphs, so they must be in it before this point.
        batch.Source ? batch.Source->Bind() : atlas.Bind();
        geometry.Draw(firstIndex, batch.Indices.size());
        firstIndex += batch.Indices.size();
    }
    vertices.clear();
    batches.clear();
}
