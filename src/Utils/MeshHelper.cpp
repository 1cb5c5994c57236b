/*
 * Both shapes go through one helper that appends transformed corners and shifted indices to
 * whatever the geometry already holds, so repeated calls can gather several shapes into one mesh.
 */
#include "Utils/MeshHelper.h"

namespace MeshHelper {
namespace {

struct Corner {
    Vector3 Position;
    Vector2 Uv;
};

void AddShape(const Matrix4& transform, std::initializer_list<Corner> corners, std::initializer_list<uint32_t> indices,
              MeshData& geometry) {
    // Taken before any corner is added: with 4 vertices present, a plane's indices 0, 1, 2, 2, 1,
    // 3 become 4, 5, 6, 6, 5, 7.
    const auto first = static_cast<uint32_t>(geometry.Vertices.size());
    // The fourth component of 1 lets the matrix's translation apply.
    for (const Corner& corner : corners)
        geometry.Vertices.push_back({Vector3(transform * Vector4(corner.Position, 1)), Axis::Up, corner.Uv});
    for (uint32_t index : indices) geometry.Indices.push_back(first + index);
}

}  // namespace

void CreatePlaneMesh(const Matrix4& transform, MeshData& geometry) {
    AddShape(transform,
             {{{0.5f, 0, 0.5f}, {1, 1}},
              {{0.5f, 0, -0.5f}, {1, 0}},
              {{-0.5f, 0, 0.5f}, {0, 1}},
              {{-0.5f, 0, -0.5f}, {0, 0}}},
             {0, 1, 2, 2, 1, 3}, geometry);
}

void CreateTriangle(const Matrix4& transform, MeshData& geometry) {
    AddShape(transform, {{{0.5f, 0, 0}, {0, 0}}, {{-0.5f, 0, 0}, {1, 0}}, {{0, 0, 1}, {0.5f, 1}}}, {0, 1, 2}, geometry);
}

MeshData CreatePlaneMesh() {
    MeshData geometry;
    CreatePlaneMesh(Matrix4(1), geometry);
    return geometry;
}

}  // namespace MeshHelper
