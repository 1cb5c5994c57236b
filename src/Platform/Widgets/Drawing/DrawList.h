#pragma once

#include <span>
#include <vector>

#include "Math/Rect.h"
#include "Platform/Rendering/Bitmap.h"
#include "Platform/Rendering/Gl/ShaderProgram.h"
#include "Platform/Rendering/Gl/VertexArray.h"
#include "Platform/Scene/Ref.h"

class GlyphAtlas;
class Texture;

// A corner of a polygon that the interface paints: where it lies, where it samples its texture, and its tint.
struct PaintVertex {
    Vector2 Position;
    Vector2 Uv;
    Colour Tint;
};

// Collects polygons into as few draw calls as their overlaps allow: a polygon joins the earliest batch with its texture
// that is not drawn before something that lies under the polygon.
class DrawList {
public:
    void AddPolygon(Ref<Texture> texture, std::span<const PaintVertex> corners);  // convex; no texture is the atlas
    void Flush(const Matrix4& toClipSpace, GlyphAtlas& atlas);

private:
    struct Vertex {
        Vector2 Position;
        Vector2 Uv;
        Pixel Tint;
    };
    struct Batch {
        Ref<Texture> Source;
        std::vector<std::uint32_t> Indices;
    };

    Batch& FindBatch(Ref<Texture> texture, const Rect& bounds);
    void CreateDeviceObjects();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<std::uint16_t> topBatches;  // for each cell of a coarse grid, the last batch that draws there
    ShaderProgram program;
    VertexArray geometry;
};
