/*
 * Simplifies a mesh by snapping its vertices to a grid of cubes. The constructor assigns a cell to
 * each source vertex and sums the positions in each cell; Run then rebuilds the parts in order,
 * merging corners through those tables. The sums cover the whole mesh, so parts that meet in a
 * cell still meet afterwards.
 */
#include "Platform/Rendering/MeshSimplifier.h"

#include <unordered_map>

namespace {

// Packs three rounded coordinates of 16 bits each. Negative ones wrap, -1 becoming 65535, so cells
// 65536 apart on an axis would share a number.
std::uint64_t GetSimplifierCell(Vector3 position, float cellSize) {
    std::uint64_t cell = 0;
    for (int axis = 0; axis < 3; ++axis)
        cell = cell << 16 | static_cast<std::uint16_t>(RoundToInt(position[axis] / cellSize));
    return cell;
}

// Which of the six axis directions a normal is nearest to. Keeping these apart keeps edges crisp.
unsigned GetNearestAxis(Vector3 normal) {
    const Vector3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    // Gives 0 to 5, which fits in three bits: (0, -1, 0) gives 1 * 2 + 1 = 3.
    return axis * 2 + (normal[axis] < 0);
}

class MeshSimplifier {
public:
    MeshSimplifier(const MeshData& source, float cellSize) : source(source) {
        for (const Vertex& vertex : source.Vertices) {
            cells.push_back(GetSimplifierCell(vertex.Position, cellSize));
            // The 1 in w counts the vertex, so dividing by w later gives the average position.
            positionSums[cells.back()] += Vector4(vertex.Position, 1);
        }
    }

    MeshData Run() {
        for (const MeshData::Part& part : source.Parts) AddPart(part);
        return std::move(result);
    }

private:
    void AddPart(MeshData::Part part) {
        // Merged vertices are not shared between parts, so each part takes normals, texture
        // coordinates and paint from its own corners.
        mergedVertices.clear();
        const std::span<const std::uint32_t> indices =
            std::span(source.Indices).subspan(part.FirstIndex, part.IndexCount);
        part.FirstIndex = result.Indices.size();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint64_t a = cells[indices[i]], b = cells[indices[i + 1]], c = cells[indices[i + 2]];
            // With two corners in one cell the triangle would shrink to a line or a point.
            if (a == b || b == c || c == a) continue;
            for (std::uint32_t corner : indices.subspan(i, 3)) result.Indices.push_back(Merge(corner));
        }
        part.IndexCount = result.Indices.size() - part.FirstIndex;
        result.Parts.push_back(std::move(part));
    }

    // The first vertex of a cell to face each way lends its look to the rest.
    std::uint32_t Merge(std::uint32_t index) {
        const Vertex& vertex = source.Vertices[index];
        // A cell uses 48 bits, so the shift loses nothing. The size passed in is the index that a
        // new vertex will get from the push below.
        const auto [merged, isNew] =
            mergedVertices.try_emplace(cells[index] << 3 | GetNearestAxis(vertex.Normal), result.Vertices.size());
        if (isNew) {
            const Vector4 sum = positionSums[cells[index]];
            result.Vertices.push_back({Vector3(sum) / sum.w, vertex.Normal, vertex.Uv, vertex.Paint});
        }
        return merged->second;
    }

    const MeshData& source;
    std::vector<std::uint64_t> cells;                         // of each source vertex
    std::unordered_map<std::uint64_t, Vector4> positionSums;  // by cell; w counts the vertices
    std::unordered_map<std::uint64_t, std::uint32_t> mergedVertices;
    MeshData result;
};

}  // namespace

MeshData SimplifyMesh(const MeshData& mesh, float cellSize) { return MeshSimplifier(mesh, cellSize).Run(); }
